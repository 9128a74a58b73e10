/*
 * Keeps the repair clocks of all rigs running, both during play and for the time between a save
 * and the next load. StampAll marks the moment of a save on every rig, and UpdateRepairTimerOnLoad
 * turns the time since the latest stamp into one IncreaseTimers call. The rest stores a rig's
 * pose, logs it, and brings loaded values into range.
 */
#include "game/records/DrillingRigSaveData.h"

#include "engine/core/Log.h"
#include "game/common/GlobalConstants.h"

void DrillingRigSaveData::UpdatePosition(Vec3 position, Vec3 euler) {
    Pos = LightVector3(position);
    Rot = LightVector3(euler);
}

void DrillingRigSaveData::DebugLog() const {
    Log::Debug("Save System - Drilling Rig");
    Log::Debug("State = {}", NameOf(State));
    Log::Debug("Position = {}", Pos.ToString());
    Log::Debug("Rotation = {}", Rot.ToString());
    Log::Debug("Repair Timer = {}", RepairTimer);
    Log::Debug("Target Timer = {}", TargetTimer);
    Log::Debug("Repair Level = {}", RepairLevel);
    Log::Debug("Passed Paths = {}", PassedPaths);
    for (size_t i = 0; i < PathPoints.size(); ++i) {
        Log::Debug("Point #{}: {}", i, PathPoints[i].ToString());
    }
    Log::Debug("Path Position = {}", PathPosition);
}

void DrillingRigSaveData::AfterRead(const JsonIn&) {
    // Must come before the next line, which uses it as the upper bound: std::clamp needs a bound
    // that is not below 0 here.
    TargetTimer = std::max(TargetTimer, 0);
    RepairTimer = std::clamp(RepairTimer, 0, TargetTimer);
    RepairLevel = std::clamp(RepairLevel, 0, GlobalConstants::DrillingRigRepairLevels);
    PassedPaths = std::max(PassedPaths, 0);
    PathPosition = Clamp01(PathPosition);
}

void DrillingRigSceneSaveData::IncreaseTimers(int delta) {
    for (auto& [scene, rig] : SceneRigs) {
        if (rig.State == DrillingRigStates::RepairIsActive) {
            // The clock stops at its target: 50 of 60 seconds plus 30 gives 60. The state is not
            // changed here, even when the target is reached.
            rig.RepairTimer = std::clamp(SaturatingAdd(rig.RepairTimer, delta), 0, rig.TargetTimer);
        }
    }
}

void DrillingRigSceneSaveData::StampAll(DateTime now) {
    for (auto& [scene, rig] : SceneRigs) {
        rig.LastSaveTime = now;
    }
}

// A record from before every rig was stamped may hold an old stamp for a location not played
// for long; the latest stamp is the moment the repairs last stood still.
void DrillingRigSceneSaveData::UpdateRepairTimerOnLoad(SceneNames scene) {
    DateTime last = GetSaveData(scene).LastSaveTime;
    for (const auto& [other, rig] : SceneRigs) {
        // With stamps at 1000 and 1600 seconds and the clock at 1900, every active repair gains
        // 300 seconds, not 900.
        last = std::max(last, rig.LastSaveTime);
    }
    const int64_t away = Calendar::Now().Seconds - last.Seconds;
    // The range is cut while the value still has 64 bits, so a very long absence cannot wrap round
    // when it becomes an int. The stamps stay as they are, so a second call before the next
    // StampAll would add the same time again.
    IncreaseTimers(static_cast<int>(std::clamp<int64_t>(away, 0, INT32_MAX)));
}
