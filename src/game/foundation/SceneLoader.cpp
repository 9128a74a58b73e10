/*
 * Once consent is settled, waits two seconds, starts loading the saved scene, and holds its
 * activation for at least another second.
 */
#include "game/foundation/SceneLoader.h"

#include "game/events/Shell.h"
#include "game/foundation/SaveSystem.h"

void SceneLoader::OnEnable() {
    Listen(events::AgreementUI::OnReadyToLoadGame, [this] { Run(LoadSavedLocation()); });
}

Routine SceneLoader::LoadSavedLocation() {
    co_await Seconds(2);
    const Ref<SceneLoad> load = World::Get().LoadScene(NameOf(SaveSystem::Data().Location.Scene));
    co_await Seconds(1);
    load->AllowActivation();
}
