/*
 * Works out what a repair costs and how long it takes, and checks the rig's settings once they are
 * read. Price and time are built alike: a base value for the repair level, scaled by one factor
 * for the scene and another for the paths already passed. The checks uphold what the rig's other
 * code relies on, such as lists with entries and ranges in order.
 */
#include "game/places/rig/DrillingRigSettings.h"

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"

namespace {

template <class T>
const T& Clamped(const std::vector<T>& list, int index) {
    // A level outside the list takes its nearest entry: with three entries, -1 gives the first and
    // 5 the last. The list must not be empty, which AfterRead requires for both lists used here.
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

float DrillingRigSettingsSO::GetSceneCoefficient(SceneNames scene, float coefficient) {
    // The added 1 makes a scene numbered 0 leave the base value unchanged. Scene 2 with a
    // coefficient of 0.5 gives 2.
    return static_cast<float>(static_cast<int>(scene)) * coefficient + 1;
}

float DrillingRigSettingsSO::GetPathCoefficient(int passedPaths, float coefficient) {
    return static_cast<float>(passedPaths) * coefficient + 1;
}

PriceData DrillingRigSettingsSO::GetRepairPrice(SceneNames scene, int passedPaths,
                                                int level) const {
    // A copy, so the settings keep their base price and just the amount is replaced. A base of 100
    // with factors 2 and 1.3 becomes 260.
    PriceData price = Clamped(RepairPrices, level);
    const float amount = GetSceneCoefficient(scene, PriceSceneNumberCoefficient) *
                         static_cast<float>(price.Price) *
                         GetPathCoefficient(passedPaths, PricePathNumberCoefficient);
    price.Price = RoundToInt(static_cast<double>(amount));
    return price;
}

int DrillingRigSettingsSO::GetRepairTimeInSeconds(SceneNames scene, int passedPaths,
                                                  int level) const {
    const float minutes = GetSceneCoefficient(scene, RepairSceneNumberCoefficient) *
                          static_cast<float>(Clamped(RepairMinutes, level)) *
                          GetPathCoefficient(passedPaths, RepairPathNumberCoefficient);
    // Rounded to whole minutes before the change to seconds: 12.6 minutes become 13, hence 780
    // seconds. The product is taken in 64 bits, since a large count of minutes times 60 would
    // overflow an int, and is then capped to fit one.
    const int64_t seconds = int64_t{RoundToInt(static_cast<double>(minutes))} * 60;
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
}

void DrillingRigSettingsSO::AfterRead(const JsonIn& in) const {
    const auto stages = static_cast<size_t>(GlobalConstants::DrillingRigRepairLevels);
    in.Require(RepairPrices.size() == stages && RepairMinutes.size() == stages,
               "there must be a price and a time for each stage of repair");
    in.Require(FuelPrice.IsGameCurrency(), "the fuel is paid in money or gems");
    in.Require(FreeFuelCollectable != nullptr, "a find must stand in for the fuel");
}

void DrillingRigMachineSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(DrillRayCooldown > 0, "the rig needs time between its steps");
    // DrillingRig clamps its speed to this range, which needs its ends in order, and a least speed
    // of 0 could leave it standing on its path.
    in.Require(SpeedRange.x > 0 && SpeedRange.x <= SpeedRange.y,
               "the speeds run from a least above 0 to a most");
    in.Require(Model && Station && MotorIdle && MotorActive && Repair && FillFuel,
               "the rig needs its models and sounds");
    in.Require(!DigClips.empty(), "the rig needs a sound for its digging");
}

void DrillingRigPathGeneratorSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(PathPointsCount > 0 && ExtraPointsCount >= 0, "a run has points to reach");
    // Sideways steps may be 0, but the drop may not, or a path could run level without ever going
    // deeper.
    in.Require(WidthOffsetRange.x >= 0 && WidthOffsetRange.x <= WidthOffsetRange.y &&
                   HeightOffsetRange.x > 0 && HeightOffsetRange.x <= HeightOffsetRange.y,
               "each step goes down, and its ranges run from least to most");
}
