#include "game/treasure/kinds/RadarCollectable.h"

#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/sound/SoundSystem.h"

namespace {

constexpr float InitializeDelay = 1;

}  // namespace

// Ready from the start, and with no rarity to colour it.
void RadarCollectable::Start() {
    _isReadyToCollect = true;
}

// In place of the dig listener of every other find.
void RadarCollectable::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &RadarCollectable::OnLoadSave);
    Listen(events::Tutorial::OnFinishTutorial, [this] { OnLoadSave(SaveSystem::Data()); });
    After(InitializeDelay, [this] { OnLoadSave(SaveSystem::Data()); });
}

void RadarCollectable::OnCollectEvent() {
    SoundSystem::PlayCollectSound(CollectSound());
    events::RadarCollectable::OnCollectRadar.Raise();
}

void RadarCollectable::OnLoadSave(const SaveData& data) {
    const bool isShown = !data.RadarIsOpen && data.Tutorial.IsCompleted;
    _container->SetActive(isShown);
    isShown ? EnableCollider() : DisableCollider();
}
