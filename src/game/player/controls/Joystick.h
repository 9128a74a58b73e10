#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

enum class AxisOptions { Both, Horizontal, Vertical };

// A stick on the screen, worked by one finger at a time. By itself its base stays where it is.
class Joystick : public Component {
public:
    // `background` lies in a node of its own in `area`; its place there at rest is zero.
    Joystick(ui::TouchArea& area, ui::Node& background, ui::Node& handle)
        : _area(area), _background(background), _handle(handle) {}

    // In radii of the background.
    float HandleRange = 1;
    float DeadZone = 0;
    AxisOptions Axes = AxisOptions::Both;
    // A snapped axis reads -1, 0 or 1.
    bool SnapX = false;
    bool SnapY = false;

    // No longer than 1.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const { return SnapX ? Snapped(0) : _input.x; }
    float Vertical() const { return SnapY ? Snapped(1) : _input.y; }
    float Radius() const { return _background->Size().x / 2; }

    // For a button lying over the stick to pass its finger on. That one gives way to a finger on
    // the stick itself.
    void OnPointerDown(const ui::Touch& touch);
    void OnDrag(const ui::Touch& touch);
    void OnPointerUp(const ui::Touch& touch);
    // Lets go of the finger, which counts for nothing until it lands again.
    void Release();

protected:
    void OnEnable() override;
    void OnDisable() override { Release(); }

    // The points are where the background would have to be to lie under the finger.
    virtual void OnGrab(Vec2) {}
    virtual void OnMoved(Vec2) {}
    virtual void OnRelease() {}

    Ref<ui::TouchArea> _area;
    Ref<ui::Node> _background;
    Ref<ui::Node> _handle;
    Vec2 _input{0};

private:
    Vec2 PointOf(const ui::Touch& touch) const {
        return _background->ParentNode()->ToLocal(touch.Position);
    }
    void OnOwnPointerDown(const ui::Touch& touch);
    float Snapped(int axis) const;

    std::optional<int> _finger;
    bool _isOwnFinger = false;
};

using FixedJoystick = Joystick;
