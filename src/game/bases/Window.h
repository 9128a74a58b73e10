#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Node.h"

// Base of a window that fades in and out, also while the game is paused. Attach it to a group.
class Window : public Component {
public:
    static constexpr float AnimationTime = 0.4f;

    virtual void Show();
    virtual void Hide();

protected:
    void Awake() override;

    virtual void ShowUI() { FadeTo(true); }
    virtual void HideUI() { FadeTo(false); }
    virtual void PauseGame() {}
    virtual void ResumeGame() {}

    Ref<ui::Group> _canvasGroup;

private:
    void FadeTo(bool isShown);
};
