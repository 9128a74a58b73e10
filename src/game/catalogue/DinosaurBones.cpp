/*
 * Finds a location's skeleton and its bones by number, and checks the skeletons once they are
 * read. GetBone dereferences a place's Item without a test of its own, relying on AfterRead's
 * demand that each place names a find.
 */
#include "game/catalogue/DinosaurBones.h"

#include <set>

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"
#include "game/common/LocationEntries.h"

const CollectableSO& DinosaurBoneCollectablesListSO::GetBone(int number) const {
    // In a skeleton of 5 bones, 7 gives the last bone and -2 the first. The skeleton must hold at
    // least one bone.
    return *BoneCollectables[std::clamp(number, 0, BonesCount() - 1)].Item;
}

const DinosaurBoneCollectablesListSO* DinosaurBonesListsSettingsSO::GetList(
    SceneNames scene) const {
    return EntryOfLocation(Lists, scene);
}

int DinosaurBonesListsSettingsSO::BonesCount(SceneNames scene) const {
    const DinosaurBoneCollectablesListSO* list = GetList(scene);
    return list ? list->BonesCount() : 0;
}

// The record has room for so many bones, and a bone is found by its definition.
void DinosaurBonesListsSettingsSO::AfterRead(const JsonIn& in) const {
    std::set<SceneNames> scenes;
    for (const DinosaurBoneCollectablesListSO& list : Lists) {
        in.Require(scenes.insert(list.Scene).second, "a location has two skeletons");
        in.Require(list.BonesCount() <= GlobalConstants::MaxDinosaurBones,
                   "a skeleton has more bones than the record keeps");
        for (const DinosaurBonePlace& bone : list.BoneCollectables) {
            // Bone is a special kind to CollectablesList, so the bones of a skeleton are kept out
            // of the ordinary draw.
            in.Require(bone.Item && bone.Item->Type == CollectableTypes::Bone,
                       "every bone of a skeleton must be a find of the type Bone");
        }
    }
}
