/*
 * Fades a window's group, calling the pause hook before it appears and the resume hook before it
 * goes.
 */
#include "game/bases/Window.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"

void Window::Awake() {
    _canvasGroup = dynamic_cast<ui::Group*>(&Owner());
    if (!_canvasGroup) {
        Log::Error("{} needs a canvas group", Owner().Name);
    }
}

void Window::Show() {
    PauseGame();
    ShowUI();
}

void Window::Hide() {
    ResumeGame();
    HideUI();
}

void Window::FadeTo(bool isShown) {
    if (_canvasGroup) {
        // Input switches at once, so a window fading out takes no more clicks.
        _canvasGroup->SetTakesInput(isShown);
        Tween::Fade(*this, *_canvasGroup, isShown ? 1 : 0, AnimationTime).OnReal();
    }
}
