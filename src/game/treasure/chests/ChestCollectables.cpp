/*
 * Records picked-up chests and keys in the save and announces them. Both ways of collecting a
 * chest pass through Refusal, which compares the chests stored for the current location with the
 * zone's limit; keys have no such check here.
 */
#include "game/treasure/chests/ChestCollectables.h"

#include "game/common/GlobalConstants.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/sound/SoundSystem.h"

namespace {

SceneNames CurrentScene() {
    const GameController* controller = GameController::Instance();
    // With no controller running, the saved location stands in for the current one.
    return controller ? controller->Scene() : SaveSystem::Data().Location.Scene;
}

}  // namespace

const char* ChestCollectable::Refusal() const {
    const bool isZoneFull =
        SaveSystem::Data().Chests.ChestAmount(CurrentScene()) >= GlobalConstants::ChestMaxCount;
    return isZoneFull ? "Collectable_FullChestZone" : nullptr;
}

void ChestCollectable::Collect() {
    if (!Refusal()) {
        Collectable::Collect();
    }
}

void ChestCollectable::BlowCollect() {
    if (!Refusal()) {
        Collectable::BlowCollect();
    }
}

void ChestCollectable::AddToResources() {
    SaveSystem::Data().Chests.AddChest(_item.Rarity, CurrentScene());
}

void ChestCollectable::OnCollectEvent() {
    SoundSystem::PlayCollectSound(CollectSound());
    // ChestHolder answers this event by reading the save again, so AddToResources must have stored
    // the chest before it is raised.
    events::ChestCollectable::OnCollectChest.Raise(_item.Rarity);
    events::ChestCollectable::OnCollectChestCollectable.Raise(*this);
}

void ChestKeyCollectable::AddToResources() {
    SaveSystem::Data().Chests.AddKey(_item.Rarity, 1);
}

void ChestKeyCollectable::OnCollectEvent() {
    SoundSystem::PlayCollectSound(CollectSound());
    events::ChestKeyCollectable::OnCollectKey.Raise(_item.Rarity);
    events::ChestKeyCollectable::OnCollectKeyCollectable.Raise(*this);
}
