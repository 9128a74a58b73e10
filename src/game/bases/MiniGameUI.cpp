/*
 * Passes a click on the exit button on to whoever opened the window.
 */
#include "game/bases/MiniGameUI.h"

#include "engine/animation/Tween.h"
#include "game/widgets/Pieces.h"

void MiniGameUI::OnEnable() {
    if (_exitButton) {
        Listen(_exitButton->OnClick, &MiniGameUI::OnExitButtonClicked);
    }
}

void MiniGameUI::OnDisable() {
    if (_exitButton) {
        Tween::Kill(*_exitButton);
    }
}

void MiniGameUI::OnExitButtonClicked() {
    PressFeedback(*this, *_exitButton, 0.05f, TapticTypes::Click);
    // Raised last, since a listener may finish the station and destroy this window.
    OnExit.Raise();
}
