/*
 * Hides the registered ground props while the player is deep, and drives the journey to another
 * location. Start raises OnLoadScene; SaveSystem answers it by reading the record and raising
 * OnFinishLoading, which sets the first visibility here. A journey begins in OnTransferButton and
 * ends when OnReadyToTransiteScene lets the waiting scene activate.
 */
#include "game/foundation/GameController.h"

#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"

namespace {

// Depth counts in both directions and the limit itself is not deep: -15 gives false, -15.5 and
// 15.5 give true.
bool IsDeep(float height) {
    constexpr float disableDepth = 15;
    return std::abs(height) > disableDepth;
}

}  // namespace

void GameController::AfterInit() {
    LoadingScreen::Current()->EnterGameScene();
}

void GameController::OnEnable() {
    // A deep record hides the props here, which agrees with _wasDeep starting as true, so the deep
    // heights that follow change nothing.
    Listen(events::SaveSystem::OnFinishLoading,
           [this](SaveData& data) { ShowGroundProps(!IsDeep(data.Location.PositionY)); });
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY,
           &GameController::OnUpdatePlayerPositionY);
    Listen(events::Portal::OnChangeCloseUpStatus, &GameController::OnChangeCloseUpStatus);
    Listen(events::RopeMiniGame::OnStartRope, [this] { ShowGroundProps(true); });
    Listen(events::PauseUI::OnPlayerStuck, [this] { ShowGroundProps(true); });
    Listen(events::LocationPanel::OnTransferButton, &GameController::OnTransferButton);
    Listen(events::InitUI::OnReadyToTransiteScene, &GameController::OnReadyToTransiteScene);
}

void GameController::Start() {
    events::GameController::OnLoadScene.Raise(_scene);
}

void GameController::OnUpdatePlayerPositionY(float height) {
    const bool isDeep = IsDeep(height);
    // Props are switched only when the limit is crossed: going from -14 to -16 hides them, and -17
    // then returns here. Near a portal each height passes, so they stay visible.
    if (isDeep == _wasDeep && !_isNearPortal) {
        return;
    }
    _wasDeep = isDeep;
    ShowGroundProps(!isDeep || _isNearPortal);
}

void GameController::OnChangeCloseUpStatus(bool isNearPortal) {
    _isNearPortal = isNearPortal;
    // So that the next height hides them again.
    if (!isNearPortal) {
        _wasDeep = false;
    }
}

void GameController::ShowGroundProps(bool areShown) {
    for (const Ref<Object>& prop : _groundProps) {
        // A prop may have been destroyed since it was added, and its entry stays in the list.
        if (prop) {
            prop->SetActive(areShown);
        }
    }
}

void GameController::OnTransferButton(SceneNames target) {
    // The flag is never cleared, so a second press cannot start another load.
    if (std::exchange(_isTransferActive, true)) {
        return;
    }
    // Cleared before the save, so that the written record holds no portal state.
    SaveSystem::Data().Portal.Clear();
    SaveSystem::Save(false);
    _sceneLoader = World::Get().LoadScene(NameOf(target));
    LoadingScreen::Current()->ExitGameScene(target);
    events::GameController::OnStartTransferLocation.Raise(target);
}

void GameController::OnReadyToTransiteScene() {
    // While an instance stands, a newly woken controller destroys its own object, so the place is
    // freed before the next scene activates.
    ClearInstance();
    After(1, [this] { _sceneLoader->AllowActivation(); });
}
