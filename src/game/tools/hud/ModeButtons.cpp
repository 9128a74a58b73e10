/*
 * Ties each mode button to its event and to the conditions that show, enable or switch it. The
 * digging and powered-tool buttons follow the tool in hand and switch off when interrupted. The
 * hat and radar buttons take their state from the save, on loading and again on leaving a station,
 * and stay on through interruptions.
 */
#include "game/tools/hud/ModeButtons.h"

#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

AutoDiggingButton::AutoDiggingButton()
    : ModeButton(events::AutoDiggingButton::OnAutoDigStatusChanged) {}

void AutoDiggingButton::OnEnable() {
    ModeButton::OnEnable();
    SwitchOffWhenInterrupted();
    Listen(events::MiniGame::OnStartMiniGame, [this] { Switch(false); });
    Listen(events::PlayerLevelPanel::OnLevelUpClick, [this] { Switch(false); });
    // Returning energy brightens the button but doesn't set the shovel swinging again.
    Listen(events::StaminaHandler::OnChangeStaminaStatus,
           [this](bool isLeft) { isLeft ? UpdateView() : Switch(false); });
    Listen(events::ToolHandler::OnActivateToolType, [this](HandObjectsTypes tool) {
        // Stored first, because both branches redraw the button and IsAvailable reads this flag.
        _isShovelHeld = tool == HandObjectsTypes::Shovel;
        _isShovelHeld ? UpdateView() : Switch(false);
    });
}

// It would light up, and the shovel would not swing.
bool AutoDiggingButton::CanBePressed() const {
    return SaveSystem::Data().Stamina > 0;
}

ActivateModeButton::ActivateModeButton()
    : ModeButton(events::ActivateModeButton::OnOnOffStatusChanged) {}

void ActivateModeButton::OnEnable() {
    ModeButton::OnEnable();
    SwitchOffWhenInterrupted();
    Listen(events::ToolHandler::OnActivateToolType, [this](HandObjectsTypes tool) {
        _isPoweredToolHeld = tool == HandObjectsTypes::Drill || tool == HandObjectsTypes::Hoover;
        // Raised even when the state stays the same, as from drill to hoover, because the hoover
        // ignores the switch while it isn't in hand.
        Switch(_isPoweredToolHeld);
    });
}

HatLightModeButton::HatLightModeButton()
    : ModeButton(events::HatLightModeButton::OnOnOffStatusChanged) {}

void HatLightModeButton::OnEnable() {
    ModeButton::OnEnable();
    // Adopted and not switched: the save holds this state already, so there is no one to tell.
    const auto readRecord = [this] { Adopt(SaveSystem::Data().MinerHatLightActive); };
    Listen(events::SaveSystem::OnFinishLoading, readRecord);
    Listen(events::MiniGame::OnExitMiniGame, readRecord);
}

bool HatLightModeButton::IsAvailable() const {
    // Models count from 0, so a negative number means that no hat is chosen.
    return SaveSystem::ShopData().Hats.ChoosenModel >= 0;
}

RadarModeButton::RadarModeButton() : ModeButton(events::RadarModeButton::OnOnOffStatusChanged) {}

void RadarModeButton::OnEnable() {
    ModeButton::OnEnable();
    const auto readRecord = [this] { Adopt(SaveSystem::Data().RadarIsActive); };
    Listen(events::SaveSystem::OnFinishLoading, readRecord);
    Listen(events::MiniGame::OnExitMiniGame, readRecord);
    // The radar switches itself on as it is picked up.
    Listen(events::RadarCollectable::OnCollectRadar,
           [this] { After(0.2f, [this] { Adopt(true); }); });
    // Goes out as an event, so refilled energy turns the radar on without a press. The status
    // event below merely redraws when energy is left.
    Listen(events::StaminaHandler::OnRestoreRadarStamina, [this] { Switch(true); });
    Listen(events::StaminaHandler::OnChangeRadarStaminaStatus,
           [this](bool isLeft) { isLeft ? UpdateView() : Switch(false); });
}

bool RadarModeButton::IsAvailable() const {
    return SaveSystem::Data().RadarIsOpen;
}

// Guards presses alone. Switch and Adopt, called from the listeners above, don't ask it.
bool RadarModeButton::CanBePressed() const {
    return SaveSystem::Data().RadarStamina != 0;
}
