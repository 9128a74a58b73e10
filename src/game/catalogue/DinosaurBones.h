#pragma once

#include <vector>

#include "game/catalogue/CollectableSO.h"

// One bone of a skeleton: the find it is, and where it stands on the stand.
struct DinosaurBonePlace {
    const CollectableSO* Item = nullptr;
    Vec3 At{0};
    Vec3 Turn{0};
};
FIELDS(DinosaurBonePlace, Item, At, Turn);

// A location's skeleton, its bones in bone-number order. A bone's number is its place here.
struct DinosaurBoneCollectablesListSO {
    SceneNames Scene = SceneNames::Game;
    // What the bones stand on.
    const Model* Stand = nullptr;
    // How much larger the bones stand on the skeleton than they lie in the ground.
    float Scale = 1;
    std::vector<DinosaurBonePlace> BoneCollectables;

    int BonesCount() const { return static_cast<int>(BoneCollectables.size()); }
    // The bone at that number, held within the list.
    const CollectableSO& GetBone(int number) const;
};
FIELDS(DinosaurBoneCollectablesListSO, Scene, Stand, Scale, BoneCollectables);

// The skeletons of the locations. A location without one has no bones to find and no stand.
struct DinosaurBonesListsSettingsSO {
    static constexpr const char* AssetFile = "tuning/dinosaurs.json";

    std::vector<DinosaurBoneCollectablesListSO> Lists;

    // Null for a location that has no skeleton.
    const DinosaurBoneCollectablesListSO* GetList(SceneNames scene) const;
    // 0 for a location that has no skeleton.
    int BonesCount(SceneNames scene) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(DinosaurBonesListsSettingsSO, Lists);
