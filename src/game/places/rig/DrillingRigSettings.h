#pragma once

#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "engine/scene/Layer.h"
#include "game/catalogue/CollectableSO.h"
#include "game/catalogue/PriceData.h"
#include "game/common/ToolTypes.h"

// What a repair costs and takes, and what fuels the rig. Both grow with each finished run and
// with each location further on.
struct DrillingRigSettingsSO {
    static constexpr const char* AssetFile = "tuning/drilling_rig.json";

    float PricePathNumberCoefficient = 0;
    float PriceSceneNumberCoefficient = 0;
    // One a stage of repair.
    std::vector<PriceData> RepairPrices;
    float RepairPathNumberCoefficient = 0;
    float RepairSceneNumberCoefficient = 0;
    std::vector<int> RepairMinutes;
    // That one ad takes off a repair.
    int RewardedRepairHours = 4;
    PriceData FuelPrice;
    // A find that fuels the rig in place of the price.
    const CollectableSO* FreeFuelCollectable = nullptr;

    PriceData GetRepairPrice(SceneNames scene, int passedPaths, int level) const;
    int GetRepairTimeInSeconds(SceneNames scene, int passedPaths, int level) const;
    static float GetSceneCoefficient(SceneNames scene, float coefficient);
    static float GetPathCoefficient(int passedPaths, float coefficient);
    bool IsNeedMoreRepair(int level) const { return level < std::ssize(RepairMinutes); }

    void AfterRead(const JsonIn& in) const;
};
FIELDS(DrillingRigSettingsSO, PricePathNumberCoefficient, PriceSceneNumberCoefficient, RepairPrices,
       RepairPathNumberCoefficient, RepairSceneNumberCoefficient, RepairMinutes,
       RewardedRepairHours, FuelPrice, FreeFuelCollectable);

// One way the rig cuts the ground.
struct RigDig {
    float Size = 1;
    float Opacity = 1;
    ::BrushType BrushType = ::BrushType::Sphere;

    DigToolData Data() const {
        return {.ToolType = HandObjectsTypes::DrillingRig,
                .BrushType = BrushType,
                .Opacity = Opacity,
                .Size = Size};
    }
};
FIELDS(RigDig, Size, Opacity, BrushType);

// How the machine drives, digs, looks and sounds.
struct DrillingRigMachineSettingsSO {
    static constexpr const char* AssetFile = "tuning/drilling_rig_machine.json";

    LayerMask Layers{Layer::Ground};
    RigDig DigData;
    RigDig PowerfulDigData;
    // The burst round the rig where its path ends, which leaves it room to stand in.
    RigDig FinishDigData;
    // Seconds between steps.
    float DrillRayCooldown = 0.1f;
    float DrillRayLength = 1;
    // Metres a second along the path.
    Vec2 SpeedRange{0.5f, 5};
    float PowerfulSpeedCoefficient = 1.2f;
    float ChangeSpeedDelta = 0.25f;
    float FinishToZeroRotationDuration = 1;

    // The machine and its drill head, which is drawn on its own to turn.
    const ::Model* Model = nullptr;
    // The station's stand, with its sign.
    const ::Model* Station = nullptr;
    const Sound* MotorIdle = nullptr;
    const Sound* MotorActive = nullptr;
    std::vector<const Sound*> DigClips;
    float DigVolume = 8;
    const Sound* Repair = nullptr;
    const Sound* FillFuel = nullptr;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(DrillingRigMachineSettingsSO, DigData, PowerfulDigData, FinishDigData, DrillRayCooldown,
       DrillRayLength, SpeedRange, PowerfulSpeedCoefficient, ChangeSpeedDelta,
       FinishToZeroRotationDuration, Model, Station, MotorIdle, MotorActive, DigClips, DigVolume,
       Repair, FillFuel);

// How a run's path is laid: points going down, each a random step aside from the last.
struct DrillingRigPathGeneratorSettingsSO {
    static constexpr const char* AssetFile = "tuning/drilling_rig_path.json";

    int PathPointsCount = 6;
    // More, for a player who bought the powerful rig.
    int ExtraPointsCount = 3;
    Vec2 WidthOffsetRange{1, 3};
    Vec2 HeightOffsetRange{2, 4};
    // In the station's own space: where the machine starts, where it lines up, and where it meets
    // the ground.
    Vec3 PreparePoint{0, 0, 2};
    Vec3 HolePoint{0, -1.5f, 4};
    // Kept between the path and the walls and floor of the plot.
    float WallMargin = 1.5f;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(DrillingRigPathGeneratorSettingsSO, PathPointsCount, ExtraPointsCount, WidthOffsetRange,
       HeightOffsetRange, PreparePoint, HolePoint, WallMargin);
