/*
 * Decides when a daily reward is due and writes the claimed one into the save record. Loading a
 * save with the tutorial completed, or finishing the tutorial, raises whether a reward is due. The
 * calendar button passes the daily record on to the window, whose claim event comes back to
 * ProcceedDailyReward. That method checks again, grants, marks the claim and saves, in this order,
 * and then asks for an advertisement or a rating.
 */
#include "game/progression/daily/DailyRewardSystem.h"

#include "engine/assets/Assets.h"
#include "game/catalogue/GoodData.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/daily/DailyRewardSettings.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"

namespace raised = events::DailyRewardSystem;

namespace {

const DailyRewardConfigSO& Days() {
    return Assets::Settings<DailyRewardConfigSO>();
}

// Opens the model and makes it the one in use.
void Choose(ShopCategoryData& category, int model) {
    category.SetIsOpenForModel(model, true);
    // The choice is kept within the list of models: with 5 entries, a model of 7 selects index 4.
    category.ChoosenModel = std::clamp(model, 0, static_cast<int>(category.IsOpen.size()) - 1);
}

}  // namespace

// The last condition ends the calendar: with 7 rewards, day index 6 can be due and 7 cannot.
// Without it GetReward, which clamps its index, would hand out the last reward again and again.
bool DailyRewardSystem::IsDue(const SaveData& save) {
    return save.Tutorial.IsCompleted && save.DailyReward.IsTodayNewDay() &&
           Days().HasRewardForDay(save.DailyReward.ActiveDayNumber);
}

void DailyRewardSystem::OnEnable() {
    Listen(events::ControlUI::OnDailyRewardButtonClick,
           [] { raised::OnCallToOpenDailyRewardWindow.Raise(SaveSystem::Data().DailyReward); });
    // A save loaded before the tutorial was completed is skipped below, so finishing the tutorial
    // has to announce the status itself.
    Listen(events::Tutorial::OnFinishTutorial, [this] { Initialize(SaveSystem::Data()); });
    Listen(events::SaveSystem::OnFinishLoading, [this](SaveData& save) {
        if (save.Tutorial.IsCompleted) {
            Initialize(save);
        }
    });
    Listen(events::DailyRewardWindow::OnClaimDailyRewardClick,
           &DailyRewardSystem::ProcceedDailyReward);
}

void DailyRewardSystem::Initialize(const SaveData& save) {
    raised::OnInitializeDailyRewardStatus.Raise(IsDue(save));
}

// Once a day: a second claim on the same day gives nothing.
void DailyRewardSystem::ProcceedDailyReward() {
    SaveData& save = SaveSystem::Data();
    if (!IsDue(save)) {
        return;
    }
    // The reward is picked by the active day before OnGetReward updates the daily record. One save
    // after both steps stores the goods and the claim together.
    Grant(Days().GetReward(save.DailyReward.ActiveDayNumber));
    save.DailyReward.OnGetReward();
    SaveSystem::Save(false);
    // The rating is requested when no interstitial was accepted and the updated day number is 3 or
    // more.
    if (!AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnClaimDailyReward) &&
        save.DailyReward.ActiveDayNumber > ClaimsBeforeReview) {
        PlayStoreServicesHandler::CallRateUs();
    }
}

// Changes the record in memory and raises the events for that type; saving is left to the caller.
void DailyRewardSystem::Grant(const DailyReward& reward) {
    SaveData& save = SaveSystem::Data();
    ShopData& shop = save.Shop;
    using enum DailyRewardTypes;
    switch (reward.Type) {
        case SoftCurrency:
            save.Resources.AddCurrency(reward.Count, ResourceTypes::Money);
            events::GlobalEventsManager::OnEarnSoftCurrency.Raise(reward.Count);
            break;
        case HardCurrency:
            save.Resources.AddCurrency(reward.Count, ResourceTypes::HardCurrency);
            events::GlobalEventsManager::OnEarnHardCurrency.Raise(reward.Count);
            break;
        case Lamp:
            shop.Lamps.Add(reward.Model, reward.Count);
            raised::OnOpenSomething.Raise();
            break;
        case Bomb:
            shop.Bombs.Add(reward.Model, reward.Count);
            raised::OnOpenSomething.Raise();
            break;
        case Soda:
            shop.Soda.Add(reward.Model, reward.Count);
            raised::OnOpenSomething.Raise();
            raised::OnGetSoda.Raise();
            break;
        case Rope:
            Choose(shop.Ropes, reward.Model);
            raised::OnChooseRope.Raise();
            break;
        case Hat:
            // Hats have their own list in the save, although their catalogue category is Lamps.
            Choose(shop.Hats, reward.Model);
            raised::OnChooseHat.Raise();
            break;
        case Tool:
            // The calendar's check lets a tool be a shovel or a backpack, so the other branch
            // means shovels.
            if (reward.Category == ShopCategories::Backpacks) {
                Choose(shop.Backpacks, reward.Model);
                raised::OnOpenBackpack.Raise();
            } else {
                Choose(shop.Shovels, reward.Model);
                raised::OnOpenTool.Raise();
            }
            break;
        case Coupon:
            // Saturates at the limit, so a large count cannot wrap the number of coupons round.
            shop.FreeUpgradesCoupon = SaturatingAdd(shop.FreeUpgradesCoupon, reward.Count);
            break;
        case LevelUp:
            // The record is not touched here; raising the level is left to whoever listens to the
            // event.
            raised::OnAddExtraLevel.Raise();
            break;
        case Key:
            save.Chests.AddKey(reward.Rarity, 1);
            break;
    }
}
