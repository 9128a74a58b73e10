#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// The tutorial's task line at the top of the screen; its box is ticked when the task is done.
// A station's window has the top of the screen to itself, so the line waits until it closes.
class TutorialTaskPanel final : public Component {
public:
    static constexpr float AnimationTime = 0.2f;

    static TutorialTaskPanel& Build(ui::Node& canvas);

    // Shows the lesson a moment later; a later request in the meantime wins.
    void ShowDelay(std::string lesson);
    void Show();
    void Hide();

private:
    void OnEnable() override;

    Ref<ui::Group> _stationGroup;
    Ref<ui::Group> _canvasGroup;
    Ref<ui::Node> _mark;
    Ref<ui::Text> _tutorialText;
    std::string _lesson;
};
