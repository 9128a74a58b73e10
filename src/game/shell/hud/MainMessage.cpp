/*
 * Runs a message through fade in, wait, and rise with fade out, each stage booking the next by a
 * timer. ShowMessage does not test whether the last one is over; IsReadyToShow is there for the
 * caller to ask.
 */
#include "game/shell/hud/MainMessage.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Screen.h"

void MainMessage::Awake() {
    _panelStartPosition = _messageGroup->Offset();
}

void MainMessage::ShowMessage(float showTime) {
    _readyToShow = false;
    Tween::Kill(*_messageGroup);
    // The last hide left the group raised, so it goes back to its place first.
    _messageGroup->SetOffset(_panelStartPosition);
    Tween::Fade(*this, *_messageGroup, 1, _panelScaleTime).OnReal();
    After(_panelScaleTime + showTime, [this] { HideMessage(); });
}

void MainMessage::HideMessage() {
    Tween::Kill(*_messageGroup);
    const Vec2 raised = _panelStartPosition + Vec2(0, _percentUpScreen * ui::Screen::Height);
    Tween::Fade(*this, *_messageGroup, 0, _hideTime).OnReal();
    Tween::LocalMove(*this, *_messageGroup, {raised, 0}, _hideTime).OnReal();
    // Half as long again as the fade, 0.9 seconds for 0.6, so the tweens are over before GetReady
    // kills them.
    After(1.5f * _hideTime, [this] { GetReady(); });
}

void MainMessage::GetReady() {
    Tween::Kill(*_messageGroup);
    _messageGroup->SetAlpha(0);
    _readyToShow = true;
}
