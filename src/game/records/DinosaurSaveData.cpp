/*
 * Answers which bones of a skeleton are buried, found or mounted, and picks the next one to mount
 * or to put into the ground. Nearly all of it rests on FirstBone, which walks a location's bones
 * in order with one of two tests. Spawning also moves a mark forward, so that later searches start
 * behind the bone handed out last.
 */
#include "game/records/DinosaurSaveData.h"

namespace {

bool IsWaitingToBeMounted(const BoneData& bone) {
    return bone.IsFounded() && !bone.IsComplete();
}

bool IsStillBuried(const BoneData& bone) {
    return !bone.IsFounded() && !bone.IsComplete();
}

// Keeps the walk inside the fixed array, whatever count the caller gives; a negative count means
// no bones.
int ScanLength(int bonesCount) {
    return std::clamp(bonesCount, 0, GlobalConstants::MaxDinosaurBones);
}

}  // namespace

std::optional<int> DinosaurSaveData::FirstBone(SceneNames scene, int from, int bonesCount,
                                               bool (*matches)(const BoneData&)) {
    for (int number = from; number < ScanLength(bonesCount); ++number) {
        if (matches(GetData(scene).Bones[number])) {
            return number;
        }
    }
    return std::nullopt;
}

int DinosaurSaveData::GetCollectedCount(SceneNames scene, int bonesCount) {
    const auto first = GetData(scene).Bones.begin();
    return static_cast<int>(std::count_if(first, first + ScanLength(bonesCount),
                                          [](const BoneData& bone) { return bone.IsComplete(); }));
}

// Gives 0 both for bone 0 and when nothing waits, so HasUninstalledBones has to be asked to tell
// them apart.
int DinosaurSaveData::GetNumberForInstall(SceneNames scene, int bonesCount) {
    return FirstBone(scene, 0, bonesCount, IsWaitingToBeMounted).value_or(0);
}

bool DinosaurSaveData::HasUninstalledBones(SceneNames scene, int bonesCount) {
    return FirstBone(scene, 0, bonesCount, IsWaitingToBeMounted).has_value();
}

bool DinosaurSaveData::IsDinosaurComplete(SceneNames scene, int bonesCount) {
    return GetCollectedCount(scene, bonesCount) == ScanLength(bonesCount);
}

// With six bones, the mark at 1 and bone 2 already found, this returns 3 and moves the mark to 3.
// When none is left the mark stays and the result is 0, which is also a real bone; HasBonesToSpawn
// tells the difference beforehand.
int DinosaurSaveData::GetBoneNumberToSpawn(SceneNames scene, int bonesCount) {
    const std::optional<int> next =
        FirstBone(scene, _lastSpawnedBoneNumber + 1, bonesCount, IsStillBuried);
    _lastSpawnedBoneNumber = next.value_or(_lastSpawnedBoneNumber);
    return next.value_or(0);
}

bool DinosaurSaveData::HasBonesToSpawn(SceneNames scene, int bonesCount) {
    return FirstBone(scene, _lastSpawnedBoneNumber + 1, bonesCount, IsStillBuried).has_value();
}

bool DinosaurSaveData::IsReadyToSpawn(SceneNames scene, int bonesCount) {
    return HasBonesToSpawn(scene, bonesCount) && !IsDinosaurComplete(scene, bonesCount);
}
