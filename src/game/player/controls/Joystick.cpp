/*
 * Turns touches on an area into a stick vector, `_input`, no longer than 1. One finger holds the
 * stick from its press until it lifts, is lost or is released, and drags and lifts of other
 * fingers are ignored. Each drag first computes the vector and moves the handle, then calls
 * OnMoved, so a subclass that shifts the base there affects the next drag and not this one.
 */
#include "game/player/controls/Joystick.h"

void Joystick::OnEnable() {
    Listen(_area->OnDown, &Joystick::OnOwnPointerDown);
    Listen(_area->OnDrag, &Joystick::OnDrag);
    Listen(_area->OnUp, &Joystick::OnPointerUp);
    Listen(_area->OnLost, &Joystick::OnPointerUp);
}

void Joystick::OnOwnPointerDown(const ui::Touch& touch) {
    // The first finger on the stick itself drops one passed on by a button; a second finger here
    // finds the flag set and changes nothing.
    if (!std::exchange(_isOwnFinger, true)) {
        _finger.reset();
        OnPointerDown(touch);
    }
}

void Joystick::OnPointerDown(const ui::Touch& touch) {
    if (_finger || !IsLive()) {
        return;
    }
    _finger = touch.Finger;
    OnGrab(PointOf(touch));
    OnDrag(touch);
}

void Joystick::OnDrag(const ui::Touch& touch) {
    if (_finger != touch.Finger) {
        return;
    }
    const Vec2 point = PointOf(touch);
    const Vec2 deflection = (point - _background->Offset()) / Radius();
    // With a radius of 125, a finger 250 to the right gives a deflection of 2, cut to 1.
    _input = glm::length(deflection) > DeadZone ? ClampLength(deflection, 1) : Vec2(0);
    _handle->SetOffset(_input * Radius() * HandleRange);
    OnMoved(point);
}

void Joystick::OnPointerUp(const ui::Touch& touch) {
    if (_finger == touch.Finger) {
        Release();
    }
}

void Joystick::Release() {
    _isOwnFinger = false;
    _finger.reset();
    _input = Vec2(0);
    _handle->SetOffset(Vec2(0));
    OnRelease();
}

float Joystick::Snapped(int axis) const {
    // With both axes, a direction within 22.5 degrees of the other axis has no part in this one.
    const float least =
        Axes == AxisOptions::Both ? glm::length(_input) * std::sin(22.5f * DegreesToRadians) : 0;
    return std::abs(_input[axis]) < least ? 0 : glm::sign(_input[axis]);
}
