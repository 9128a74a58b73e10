/*
 * Fills in and checks the tables of tool models as they are read, then turns sizes, digs and
 * levels into lengths for the shop's bars. Each model spreads its ranges over its tables first;
 * the list then takes its least and greatest values from those tables. Changing a tool later
 * leaves these limits stale until `CalculateMinMax` runs again.
 */
#include "game/catalogue/ToolSettings.h"

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"

namespace {

constexpr float LeastFill = 0.1f;
constexpr float FillSpan = 0.9f;

float Filler(float value, Vec2 range) {
    // The low end gives 0.1, the middle 0.55 and the high end 1.
    return InverseLerp(range.x, range.y, value) * FillSpan + LeastFill;
}

template <class T>
Vec2 MinMaxOf(const std::vector<ToolSettingsSO>& tools, std::vector<T> ToolSettingsSO::*table) {
    // Starts inverted so that the first value replaces both ends; with no values it stays
    // inverted.
    Vec2 range{Infinity, -Infinity};
    for (const ToolSettingsSO& tool : tools) {
        for (const T value : tool.*table) {
            range = {std::min<float>(range.x, value), std::max<float>(range.y, value)};
        }
    }
    return range;
}

bool AreAllPositive(const std::vector<int>& values) {
    return std::all_of(values.begin(), values.end(), [](int value) { return value > 0; });
}

}  // namespace

void ToolSettingsSO::AfterRead(const JsonIn& in) {
    in.Require(Count > 0, "Count must be above 0");
    SpreadOver(Size, SizeRange, Count);
    SpreadOver(Opacity, OpacityRange, Count);
    SpreadOver(Speed, SpeedRange, Count);
    SpreadOver(DigsToStamina, DigsRange, Count);
    // Checked after the spread, so that it also covers digs derived from the range.
    in.Require(AreAllPositive(DigsToStamina), "a charge must last at least one dig");
}

void RadarToolSettingsSO::AfterRead(const JsonIn& in) {
    // The base goes first because it checks `Count`, which the radar's own tables use too.
    ToolSettingsSO::AfterRead(in);
    SpreadOver(RayLength, RayLengthRange, Count);
    SpreadOver(RaySize, RaySizeRange, Count);
    SpreadOver(StaminaDuration, StaminaDurationRange, Count);
    in.Require(AreAllPositive(StaminaDuration), "a charge must last at least one second");
}

float ToolsListSO::GetSizeFiller(float size) const {
    return Filler(size, SizesMinMax);
}

float ToolsListSO::GetStaminaFiller(float digs) const {
    return Filler(digs, StaminaMinMax);
}

float ToolsListSO::GetOpacityFiller(int modelNumber, int levelNumber) const {
    const float upgraded =
        Clamp01(static_cast<float>(levelNumber) / GlobalConstants::ToolsMaxUpgradeLevel);
    // Level 3 of 5 adds 0.6, so model 1 of 4 stands at 1.6 of 4 and fills 0.46.
    return Filler(modelNumber + upgraded, {0, Tools.size()});
}

float ToolsListSO::GetSpeedFiller(int modelNumber, int levelNumber) const {
    return GetOpacityFiller(modelNumber, levelNumber);
}

void ToolsListSO::CalculateMinMax() {
    SizesMinMax = MinMaxOf(Tools, &ToolSettingsSO::Size);
    OpacityMinMax = MinMaxOf(Tools, &ToolSettingsSO::Opacity);
    SpeedMinMax = MinMaxOf(Tools, &ToolSettingsSO::Speed);
    StaminaMinMax = MinMaxOf(Tools, &ToolSettingsSO::DigsToStamina);
}

void ToolsListSO::AfterRead(const JsonIn&) {
    CalculateMinMax();
}

void ToolLines::AfterRead(const JsonIn& in) const {
    in.Require(!Shovels.Tools.empty() && !Drills.Tools.empty() && !Hoovers.Tools.empty() &&
                   !Radars.empty(),
               "every line needs at least one model");
}
