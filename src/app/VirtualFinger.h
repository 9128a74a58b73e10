#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Screen.h"

// A finger that is not on anybody's hand: the keyboard's, or the driver's. The game cannot tell.
class VirtualFinger {
public:
    explicit VirtualFinger(int number) : _number(number) {}

    // Points are in interface units.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();

    // On the centre of the widget, unless that is hidden or covered.
    bool DownOn(std::string_view widget);
    // Holds the walking stick that way; call it every tick. Zero lets go.
    void Steer(Vec2 direction);

private:
    void GrabStick();

    int _number;
    Ref<ui::Node> _stickBase;
    std::optional<Vec2> _position;
};
