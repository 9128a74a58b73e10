#pragma once

#include "game/player/controls/Joystick.h"

enum class JoystickType {
    Fixed,
    // The base jumps under the finger as it lands.
    Floating,
    // And is then towed along behind it.
    Dynamic,
    // The base is always under the finger, so the direction is how far it has just moved.
    Swipe
};

// A stick whose base can come to the finger.
class VariableJoystick final : public Joystick {
public:
    using Joystick::Joystick;

    // The stick for walking, at the lower left.
    static VariableJoystick& BuildStick(ui::Node& parent, std::string name);
    // The unseen pad for looking, over the whole screen.
    static VariableJoystick& BuildPad(ui::Node& parent, std::string name);

    void SetMode(JoystickType type);

private:
    void Update() override;
    void OnGrab(Vec2 point) override;
    void OnMoved(Vec2 point) override;
    void OnRelease() override;
    void ShowHeld(bool isHeld);

    JoystickType _joystickType = JoystickType::Fixed;
    // A ring that glides after the base.
    Ref<ui::Panel> _followTransform;
    float _followSpeed = 1;
    bool _hasMoved = false;
};
