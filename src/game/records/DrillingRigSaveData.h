#pragma once

#include "game/records/Basics.h"

// One location's rig.
struct DrillingRigSaveData {
    DrillingRigStates State = DrillingRigStates::WaitingForRepair;
    // The stand's pose at the last save, where the machine rests between runs; zero until the rig
    // has been saved anywhere.
    LightVector3 Pos;
    LightVector3 Rot;
    // Seconds of the current stage of repair: done, and needed.
    int RepairTimer = 0;
    int TargetTimer = 0;
    int RepairLevel = 0;
    int PassedPaths = 0;
    std::vector<LightVector3> PathPoints;
    // From 0 to 1 along the path.
    float PathPosition = 0;
    bool IsRewardedDrilling = false;
    DateTime LastSaveTime = Calendar::Now();

    void UpdatePosition(Vec3 position, Vec3 euler);
    void SetPath(const std::vector<Vec3>& points) {
        PathPoints = std::vector<LightVector3>(points.begin(), points.end());
    }
    void DebugLog() const;

    void AfterRead(const JsonIn&);
};
FIELDS(DrillingRigSaveData, State, Pos, Rot, RepairTimer, TargetTimer, RepairLevel, PassedPaths,
       PathPoints, PathPosition, IsRewardedDrilling, LastSaveTime);

struct DrillingRigSceneSaveData {
    PerLocation<DrillingRigSaveData> SceneRigs = ForEach<SceneNames, DrillingRigSaveData>();

    DrillingRigSaveData& GetSaveData(SceneNames scene) { return SceneRigs[scene]; }
    void UpdateSaveData(SceneNames scene, DrillingRigSaveData data) {
        SceneRigs[scene] = std::move(data);
    }
    // Of every rig that is being repaired.
    void IncreaseTimers(int delta);
    // Every rig's repair runs on whichever location is played, so every rig is stamped with the
    // moment of each save.
    void StampAll(DateTime now);
    // Catches up on the time since the last save, once for all rigs. A clock set back undoes
    // nothing.
    void UpdateRepairTimerOnLoad(SceneNames scene);
};
FIELDS(DrillingRigSceneSaveData, SceneRigs);
