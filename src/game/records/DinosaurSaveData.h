/*
 * Records for each location which bones of its skeleton have been found and mounted, and whether
 * its reward was taken. A bone goes from buried to found to mounted, and the questions about bones
 * are answered from these two marks. What has been handed out for spawning is remembered apart
 * from the save.
 */
#pragma once

#include <array>
#include <optional>

#include "game/common/GlobalConstants.h"
#include "game/records/Basics.h"

// Each mark is 0 or 1: buried is 0 and 0, found is 1 and 0, mounted is 1 and 1. Any other stored
// number counts as not set.
struct BoneData {
    int Found = 0;
    int Install = 0;

    bool IsFounded() const { return Found == 1; }
    bool IsComplete() const { return Install == 1; }
};
FIELDS(BoneData, Found, Install);

struct DinosaurData {
    // Its reward has been taken.
    bool IsCompleted = false;
    std::array<BoneData, GlobalConstants::MaxDinosaurBones> Bones;
};
FIELDS(DinosaurData, IsCompleted, Bones);

// Each location's skeleton. `bonesCount` is how many bones the caller's skeleton really has.
class DinosaurSaveData {
public:
    PerLocation<DinosaurData> Dinosaurs = ForEach<SceneNames, DinosaurData>();

    // Adds a fresh skeleton when the location has none, which is why even the plain questions
    // below are not const.
    DinosaurData& GetData(SceneNames scene) { return Dinosaurs[scene]; }
    void FoundBone(SceneNames scene, int boneNumber) {
        ClampedAt(GetData(scene).Bones, boneNumber).Found = 1;
    }
    void InstallBone(SceneNames scene, int boneNumber) {
        // Sets both marks, so a mounted bone also counts as found, even if FoundBone was never
        // called for it.
        ClampedAt(GetData(scene).Bones, boneNumber) = {1, 1};
    }

    // Of mounted bones.
    int GetCollectedCount(SceneNames scene, int bonesCount);
    int GetNumberForInstall(SceneNames scene, int bonesCount);
    bool HasUninstalledBones(SceneNames scene, int bonesCount);
    bool IsDinosaurComplete(SceneNames scene, int bonesCount);

    // Hands out each missing bone once, in order, until the next location load.
    int GetBoneNumberToSpawn(SceneNames scene, int bonesCount);
    // Looks ahead without moving the mark, so it can be asked any number of times.
    bool HasBonesToSpawn(SceneNames scene, int bonesCount);
    bool IsReadyToSpawn(SceneNames scene, int bonesCount);

    bool IsRewardCollected(SceneNames scene) { return GetData(scene).IsCompleted; }
    void CompleteDinosaur(SceneNames scene) { GetData(scene).IsCompleted = true; }

private:
    std::optional<int> FirstBone(SceneNames scene, int from, int bonesCount,
                                 bool (*matches)(const BoneData&));

    // Starts at -1 because the search begins one further on, at bone 0. It is not among the saved
    // fields.
    int _lastSpawnedBoneNumber = -1;
};
FIELDS(DinosaurSaveData, Dinosaurs);
