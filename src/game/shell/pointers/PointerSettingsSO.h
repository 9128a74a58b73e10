#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

NAMED_ENUM(PointerTypes, Default, Energy, Drill, Hoover, Backpack, Dinosaur, Album, Location, Plant,
           RadarGiftBox, RadarRecharge);

// The look of one kind of pointer: a pictogram of the icon font on a coloured disc.
struct PointerIcon {
    PointerTypes Type = PointerTypes::Default;
    std::string Icon;
    Color Tint = Color::Hex(0xFFD23F);
};
FIELDS(PointerIcon, Type, Icon, Tint);

// The markers on the screen that lead to a place.
struct PointerSettingsSO {
    static constexpr const char* AssetFile = "tuning/pointers.json";

    std::vector<PointerIcon> Pointers;
    // The icon's scale near by (x) and at `MaxDistance` or further (y).
    Vec2 ScaleRange{1, 0.6f};
    float MaxDistance = 40;
    // The alpha that pointers come back to after a station.
    float MarkerAlpha = 1;
    // Horizontal offsets are divided by it before they count as metres.
    float MeterCoefficient = 1;
    // Nearer than this no distance is written.
    float MetersToHideText = 2;
    // The full backpack leads to the stall only while the money earned is at most this.
    int ShowUntilEarnMoneyLessThan = 1000;

    // The first of that kind; a plain one when there is none.
    const PointerIcon& GetIcon(PointerTypes type) const;
    void AfterRead(const class JsonIn& in) const;
};
FIELDS(PointerSettingsSO, Pointers, ScaleRange, MaxDistance, MarkerAlpha, MeterCoefficient,
       MetersToHideText, ShowUntilEarnMoneyLessThan);
