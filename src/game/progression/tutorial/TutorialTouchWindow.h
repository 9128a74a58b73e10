#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// The spotlight: the screen darkens all round a lit square. Fingers pass through it.
//
// The dark is one frame whose inner edge is the square, so that no seams show in it.
class TutorialTouchWindow final : public Component {
public:
    static constexpr float AnimationTime = 0.3f;

    static TutorialTouchWindow& Build(ui::Node& canvas);

    void SetSize(Vec2 size);
    // A point of the screen, in interface units from the bottom left.
    void SetCenter(Vec2 point);
    Vec2 Center() const;
    Vec2 Size() const;
    void ShowWindow(float alpha);
    void HideWindow();
    bool IsShown() const { return _isShown; }
    // Keeps it shown or hidden, but out of sight for now.
    void SetShown(bool isShown) { _center->SetShown(isShown); }

private:
    Ref<ui::Panel> _blackImage;
    Ref<ui::Node> _center;
    Ref<ui::Panel> _ring;
    bool _isShown = false;
};
