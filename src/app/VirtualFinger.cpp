/*
 * Turns calls into the same screen events that a touch makes. `_position` is set from a press to
 * the next lift, which lets `Up` and `Move` ignore calls made outside that time.
 */
#include "app/VirtualFinger.h"

#include "engine/ui/Widgets.h"

void VirtualFinger::Down(Vec2 point) {
    // A finger that is still down is lifted first, so presses and lifts take turns.
    Up();
    _position = point;
    ui::Screen::Get().Push(ui::Screen::Phase::Down, {_number, point});
}

void VirtualFinger::Move(Vec2 point) {
    if (_position && *_position != point) {
        _position = point;
        ui::Screen::Get().Push(ui::Screen::Phase::Move, {_number, point});
    }
}

void VirtualFinger::Up() {
    if (_position) {
        ui::Screen::Get().Push(ui::Screen::Phase::Up,
                               {_number, *std::exchange(_position, std::nullopt)});
    }
}

bool VirtualFinger::DownOn(std::string_view name) {
    const std::optional<ui::Widget> widget = ui::FindWidget(name);
    const bool isReachable = widget && ui::IsReachable(*widget);
    if (isReachable) {
        Down(widget->Area.Center());
    }
    return isReachable;
}

void VirtualFinger::Steer(Vec2 direction) {
    if (direction == Vec2(0)) {
        Up();
    } else if (_stickBase && ui::Screen::Get().IsHolding(_number)) {
        // The base is measured anew at each call. Capping the length at 1 turns (1, 1) into about
        // (0.71, 0.71), so a diagonal pushes no farther than a single key.
        const ui::Rect base = _stickBase->ScreenRect();
        Move(base.Center() + ClampLength(direction, 1) * base.Size() / 2.0f);
    } else if (!ui::Screen::Get().IsPending(_number)) {
        // Not reached while an earlier press is still pending, or every tick would press again.
        GrabStick();
    }
}

void VirtualFinger::GrabStick() {
    const std::optional<ui::Widget> stick = ui::FindWidget("ControlUI._moveJoystick");
    const std::optional<ui::Widget> base = ui::FindWidget("VariableJoystick.background");
    // If something else lies at that point, it would get the press, so the grab is left for a
    // later tick.
    if (stick && base && ui::Screen::Get().NodeAt(base->Area.Center()) == stick->Source) {
        _stickBase = base->Source;
        Down(base->Area.Center());
    }
}
