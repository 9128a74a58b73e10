#pragma once

#include "engine/model/Model.h"
#include "game/catalogue/Boosts.h"
#include "game/common/ToolTypes.h"

// One model of a tool. A table has an entry a level; if left out, it is spread over its range.
struct ToolSettingsSO {
    ::BrushType BrushType = ::BrushType::Sphere;
    ::ActionType ActionType = ::ActionType::Dig;
    std::vector<float> Size;
    std::vector<float> Opacity;
    std::vector<float> Speed;
    // How many digs one full charge of the tool lasts.
    std::vector<int> DigsToStamina;
    Vec2 SizeRange{1};
    Vec2 OpacityRange{1};
    Vec2 SpeedRange{1};
    Vec2 DigsRange{100};
    int Count = 6;

    DigToolData DigAt(HandObjectsTypes tool, int level) const {
        return {tool, BrushType, ActionType, ClampedAt(Opacity, level), ClampedAt(Size, level)};
    }

    void AfterRead(const JsonIn& in);
};
FIELDS(ToolSettingsSO, BrushType, ActionType, Size, Opacity, Speed, DigsToStamina, SizeRange,
       OpacityRange, SpeedRange, DigsRange, Count);

struct RadarToolSettingsSO : ToolSettingsSO {
    std::vector<float> RayLength;
    std::vector<float> RaySize;
    // How many seconds one full charge lasts.
    std::vector<int> StaminaDuration;
    Vec2 RayLengthRange{1};
    Vec2 RaySizeRange{1};
    Vec2 StaminaDurationRange{60};

    void AfterRead(const JsonIn& in);
};
DERIVED_FIELDS(RadarToolSettingsSO, ToolSettingsSO, RayLength, RaySize, StaminaDuration,
               RayLengthRange, RaySizeRange, StaminaDurationRange);

// The models of one line of tools, in the shop's order. The fillers are for the shop's bars, and
// run from 0.1 to 1.
struct ToolsListSO {
    std::vector<ToolSettingsSO> Tools;

    // The least and the greatest, over every model and level.
    Vec2 SizesMinMax{0};
    Vec2 OpacityMinMax{0};
    Vec2 SpeedMinMax{0};
    Vec2 StaminaMinMax{0};

    float GetSizeFiller(float size) const;
    float GetStaminaFiller(float digs) const;
    float GetOpacityFiller(int modelNumber, int levelNumber) const;
    float GetSpeedFiller(int modelNumber, int levelNumber) const;

    void CalculateMinMax();
    void AfterRead(const JsonIn& in);
};
FIELDS(ToolsListSO, Tools);

struct ToolLines {
    static constexpr const char* AssetFile = "tuning/tools.json";

    ToolsListSO Shovels;
    ToolsListSO Drills;
    ToolsListSO Hoovers;
    std::vector<RadarToolSettingsSO> Radars;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ToolLines, Shovels, Drills, Hoovers, Radars);
