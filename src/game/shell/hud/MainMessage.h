#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// A line on the HUD that fades in, stays, then drifts up as it fades out. It shows one at a time.
class MainMessage : public Component {
public:
    // Shows the current text for `showTime` seconds once it has faded in.
    void ShowMessage(float showTime);
    bool IsReadyToShow() const { return _readyToShow; }

protected:
    // Before any event can move it.
    void Awake() override;
    void HideMessage();
    void GetReady();
    // Where it comes up from the next time it shows.
    void SetPlace(Vec2 offset) { _panelStartPosition = offset; }

    Ref<ui::Text> _messageText;
    Ref<ui::Group> _messageGroup;
    float _panelScaleTime = 0.25f;
    float _percentUpScreen = 0.06f;
    float _hideTime = 0.6f;

private:
    Vec2 _panelStartPosition{0};
    bool _readyToShow = true;
};
