/*
 * Links a bone find to its place in a skeleton and records it as found. The constructor looks the
 * number up, and AddToResources later saves it under the current location's scene.
 */
#include "game/treasure/kinds/CollectableBone.h"

#include "engine/assets/Assets.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/sound/SoundSystem.h"

namespace raised = events::CollectableBone;

CollectableBone::CollectableBone(const CollectableSO& item) : Collectable(item) {
    for (const auto& list : Assets::Settings<DinosaurBonesListsSettingsSO>().Lists) {
        for (int number = 0; number < list.BonesCount(); ++number) {
            // Items are matched by address, so the find must use the very object the list points
            // to. If several entries match, the last one wins.
            if (list.BoneCollectables[number].Item == &item) {
                _boneNumber = number;
            }
        }
    }
}

// In place of the general collect event, which would count it as an ordinary find.
void CollectableBone::OnCollectEvent() {
    SoundSystem::PlayCollectSound(CollectSound());
    raised::OnCollectBone.Raise();
    raised::OnCollectBoneCollectable.Raise(*this);
}

void CollectableBone::AddToResources() {
    const GameController* location = GameController::Instance();
    // A bone that no list holds keeps -1, which must not reach the record as a bone number.
    if (location && _boneNumber >= 0) {
        SaveSystem::Data().Dinosaurs.FoundBone(location->Scene(), _boneNumber);
    }
}
