/*
 * Holds what the hand tools share: whether this one is in hand, which model is shown, and the
 * flags for ground and energy. Taking up, putting away, loading and choosing in the shop all pass
 * through ChangeActiveStatus, which calls the virtual Activate or Deactivate that a derived tool
 * extends.
 */
#include "game/tools/hands/ToolHandler.h"

#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

void ToolHandler::OnEnable() {
    Listen(events::InteractionHandler::OnStartAction, &ToolHandler::OnStartAction);
    Listen(events::Vision::OnStartLookAtGround, &ToolHandler::OnRaycastDigSurface);
    Listen(events::Vision::OnStopLookAtGround, &ToolHandler::OnLostDigSurface);
    Listen(events::SaveSystem::OnFinishLoading, &ToolHandler::OnFinishLoading);
    Listen(events::ShopUpgradePanel::OnChoosenClick, &ToolHandler::OnChooseClick);
    Listen(events::IAP::OnBuyTools, &ToolHandler::OnChooseClick);
    Listen(events::StaminaHandler::OnChangeStaminaStatus,
           [this](bool isLeft) { _isEnoughStamina = isLeft; });
}

void ToolHandler::ChangeActiveStatus(bool status) {
    // Stored first, because the overrides read it while they run.
    _isActive = status;
    status ? Activate() : Deactivate();
}

void ToolHandler::OnFinishLoading(SaveData& data) {
    UpdateActiveNumber(data);
    // Applies the present state again, which refreshes the model and level of a tool that is in
    // hand.
    ChangeActiveStatus(_isActive);
}

void ToolHandler::OnChooseClick() {
    OnFinishLoading(SaveSystem::Data());
}

void ToolHandler::Activate() {
    ShowModel(_activeToolNumber);
    _animator->SetEnabled(true);
    CallActivateEvent();
}

void ToolHandler::CallActivateEvent() {
    events::ToolHandler::OnActivateToolType.Raise(_type);
}

void ToolHandler::Deactivate() {
    // No index is -1, so every model is hidden.
    ShowModel(-1);
    _animator->SetEnabled(false);
}

void ToolHandler::ShowModel(int number) {
    for (int i = 0; i < std::ssize(_tools); ++i) {
        _tools[i]->Owner().SetActive(i == number);
    }
}
