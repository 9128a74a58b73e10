/*
 * Turns game events into experience and runs the level-up from offer to finish. An event is mapped
 * to an action, its experience is multiplied by two boost factors and added to the save, and the
 * total is checked against the level's requirement. A level-up then passes through offer, click,
 * claim and the spending of the skill point. The click sets a flag that holds back further offers,
 * and the skill update clears it.
 */
#include "game/progression/levels/PlayerLevelSystem.h"

#include "engine/assets/Assets.h"
#include "game/bases/Factors.h"
#include "game/catalogue/GoodData.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/levels/LevelSettings.h"
#include "game/tools/throwables/Throwable.h"

namespace raised = events::PlayerLevelSystem;

namespace {

// The eaten plant that sharpens the mind.
constexpr PlantTypes ExperiencePlant = PlantTypes::Eggplant;

// Decides which purchases earn BuyTool experience; lamps, bombs and soda are not among them.
bool IsTool(ShopCategories category) {
    using enum ShopCategories;
    return category == Shovels || category == Drills || category == Hoovers ||
           category == Backpacks || category == Ropes;
}

}  // namespace

PlayerLevelSaveData& PlayerLevelSystem::Data() {
    return SaveSystem::Data().PlayerLevel;
}

const PlayerLevelConfigSO& PlayerLevelSystem::Levels() {
    return Assets::Settings<PlayerLevelConfigSO>();
}

void PlayerLevelSystem::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PlayerLevelSystem::OnLoadSave);
    Listen(events::PlayerLevelPanel::OnLevelUpClick, [this] { _isLevelUpProccessActive = true; });
    Listen(events::LevelUpWindow::OnClaimButtonClick, &PlayerLevelSystem::OnClaimLevelButtonClick);
    Listen(events::PlayerLevelSaveData::OnUpdateSkillLevel, [this] {
        // Cleared before the event goes out, so a listener that earns experience can already bring
        // about the next offer.
        _isLevelUpProccessActive = false;
        raised::OnFinishLevelUpProccess.Raise();
    });
    Listen(events::DailyRewardSystem::OnAddExtraLevel, &PlayerLevelSystem::OnClaimDailyReward);
    ListenToDigging();
    ListenToFinds();
    ListenToTrade();
    ListenToBoosts();
}

void PlayerLevelSystem::ListenToDigging() {
    using enum PlayerActionTypes;
    // Builds a handler that holds its own copy of the action kind, so it stays valid after this
    // method returns.
    const auto earn = [this](PlayerActionTypes type) {
        return [this, type] { ProccessAction(type); };
    };
    Listen(events::TerrainDigRuntime::OnDig, earn(Dig));
    Listen(events::Bomb::OnExplode, [this](const Blast& blast, const DigToolData&) {
        // A blast that opens a portal earns nothing here, as OnOpenPortal below has an action of
        // its own; counting both would pay twice.
        if (!blast.OpensPortal) {
            ProccessAction(Explode);
        }
    });
    Listen(events::Throwable::OnThrow, [this](::Throwable& thrown) {
        // Other throwables earn nothing when thrown; a bomb earns through its explosion above.
        if (thrown.Type() == ThrowableType::Lamp) {
            ProccessAction(ThrowLamp);
        }
    });
    Listen(events::PortalBomb::OnOpenPortal, earn(OpenPortal));
    Listen(events::Soda::OnUseSoda, earn(UseSoda));
    // Earned before the meal's own boost of experience applies.
    Listen(events::ConsumablePlant::OnUseFood, earn(ConsumePlant));
}

void PlayerLevelSystem::ListenToFinds() {
    using enum PlayerActionTypes;
    const auto earn = [this](PlayerActionTypes type) {
        return [this, type] { ProccessAction(type); };
    };
    Listen(events::Collectable::OnCollect, earn(Collect));
    Listen(events::Chest::OnCompleteOpenChest, earn(OpenChest));
    Listen(events::DinosaurStation::OnPlaceBone, earn(PlaceBone));
    Listen(events::HouseDecorUpgradeStation::OnUpgradeHouseDecor, earn(UpgradeDecor));
    Listen(events::CollectableGift::OnOpenGiftBox, earn(OpenGift));
    Listen(events::CollectableSafe::OnOpenSafe, earn(OpenSafe));
    Listen(events::CollectablePiggy::OnOpenPiggyBank, earn(OpenPiggy));
}

void PlayerLevelSystem::ListenToTrade() {
    using enum PlayerActionTypes;
    const auto earn = [this](PlayerActionTypes type) {
        return [this, type] { ProccessAction(type); };
    };
    Listen(events::AdsSystem::OnShowRewarded, earn(Rewarded));
    Listen(events::Shop::OnBuy, [this](const GoodData& good, const PriceData&) {
        if (IsTool(good.Category)) {
            ProccessAction(BuyTool);
        }
    });
    Listen(events::Shop::OnUpgrade, earn(UpgradeTool));
    Listen(events::StaminaStation::OnRestoreStamina, earn(RefillEnergy));
    Listen(events::DrillStaminaStation::OnRestoreDrillStamina, earn(RefillDrill));
    Listen(events::HooverStaminaStation::OnRestoreHooverStamina, earn(RefillHoover));
}

// Keeps the latest factors in members, where ProccessAction reads them for each action. Both start
// at 1, which leaves experience unchanged.
void PlayerLevelSystem::ListenToBoosts() {
    FollowTaskBoost(*this, TaskRewardTypes::Experience,
                    [this](float factor) { _expTaskCoefficient = factor; });
    FollowPlantEffect(*this, ExperiencePlant,
                      [this](float factor) { _expPlantCoefficient = factor; });
}

void PlayerLevelSystem::OnLoadSave(SaveData& data) {
    // The flag is not part of the save. Clearing it before the check lets a requirement already
    // met in the loaded data be offered, even if an earlier level-up was under way.
    _isLevelUpProccessActive = false;
    // Goes out before the check so that the panel has its level numbers when an offer or
    // experience follows.
    raised::OnUpdateLevel.Raise(data.PlayerLevel.Level);
    CheckToGetNextLevel();
}

void PlayerLevelSystem::ProccessAction(PlayerActionTypes type) {
    if (Data().IsMaxLevel()) {
        return;
    }
    // The factors multiply each other: an action worth 10 under factors of 2 and 1.5 adds 30.
    AddExp(Assets::Settings<PlayerLevelActionListSO>().GetExpPerAction(type) * _expTaskCoefficient *
           _expPlantCoefficient);
}

void PlayerLevelSystem::AddExp(float exp) {
    Data().AddExp(exp);
    CheckToGetNextLevel();
}

bool PlayerLevelSystem::IsEnoughExp() const {
    // Meeting the requirement exactly is enough: 100 of 100 qualifies.
    return Data().Exp >= Levels().GetRequiredExp(Data().Level);
}

// Below the top level this raises exactly one of two events. Until the player clicks, each call
// with enough experience repeats the offer; after the click it reports experience instead, even if
// the requirement is met.
void PlayerLevelSystem::CheckToGetNextLevel() {
    const PlayerLevelSaveData& data = Data();
    if (data.IsMaxLevel()) {
        return;
    }
    if (IsEnoughExp() && !_isLevelUpProccessActive) {
        raised::OnLevelUp.Raise(Levels().GetReward(data.Level), data.Level);
    } else {
        raised::OnUpdateExp.Raise(data.Exp,
                                  static_cast<float>(Levels().GetRequiredExp(data.Level)));
    }
}

// It does not save: the skills window does, once the point is spent.
void PlayerLevelSystem::OnClaimLevelButtonClick(const PlayerLevelReward& reward) {
    PlayerLevelSaveData& data = Data();
    // A claim at the top level or without enough experience grants nothing and raises nothing.
    if (data.IsMaxLevel() || !IsEnoughExp()) {
        return;
    }
    Grant(reward);
    // The requirement is read before the level rises, so it belongs to the level being completed;
    // the reads further down use the new level.
    data.IncreaseLevel(Levels().GetRequiredExp(data.Level));
    data.AddSkillPoint(1);
    // At the top there is no next requirement to report, and GetRequiredExp would only repeat its
    // last entry. This goes out before OnUpdateLevel so that the panel knows to ignore the number
    // that follows.
    if (data.IsMaxLevel()) {
        raised::OnReachMaxLevel.Raise();
    } else {
        raised::OnUpdateExp.Raise(data.Exp,
                                  static_cast<float>(Levels().GetRequiredExp(data.Level)));
    }
    raised::OnUpdateLevel.Raise(data.Level);
    // Comes last because the panel brings its bar back on this event, by then with the new
    // figures.
    raised::OnAddSkillPoint.Raise();
}

// Applies the reward's amount as it is given, so a doubled reward arrives already doubled.
// Currencies and goods are written to the save before their event is raised, so listeners find the
// new totals.
void PlayerLevelSystem::Grant(const PlayerLevelReward& reward) {
    SaveData& save = SaveSystem::Data();
    using enum PlayerLevelRewardTypes;
    switch (reward.Type) {
        case SoftCurrency:
            save.Resources.AddCurrency(reward.Amount, ResourceTypes::Money);
            events::GlobalEventsManager::OnEarnSoftCurrency.Raise(reward.Amount);
            break;
        case HardCurrency:
            save.Resources.AddCurrency(reward.Amount, ResourceTypes::HardCurrency);
            events::GlobalEventsManager::OnEarnHardCurrency.Raise(reward.Amount);
            break;
        case Lamp:
            save.Shop.Lamps.Add(reward.Model, reward.Amount);
            raised::OnAddLamps.Raise();
            break;
        case Bomb:
            save.Shop.Bombs.Add(reward.Model, reward.Amount);
            raised::OnAddBombs.Raise();
            break;
        case Soda:
            save.Shop.Soda.Add(reward.Model, reward.Amount);
            raised::OnAddSoda.Raise();
            break;
        case RestoreEnergy:
            // Nothing is written to the save here; the refill is left to the listeners.
            raised::OnFullRestore.Raise();
            break;
        case ChestKey:
            save.Chests.AddKey(reward.Rarity, reward.Amount);
            break;
    }
}

// Tops the experience up to the requirement; what is held beyond it already is kept.
void PlayerLevelSystem::OnClaimDailyReward() {
    if (Data().IsMaxLevel()) {
        return;
    }
    // With 40 of 100 this adds 60; with 130 of 100 it adds 0 rather than taking 30 away. AddExp
    // runs even for 0, so the offer is still raised. The boost factors play no part, as this
    // bypasses ProccessAction.
    AddExp(std::max(static_cast<float>(Levels().GetRequiredExp(Data().Level)) - Data().Exp, 0.0f));
}
