/*
 * Turns the counts of carried finds into a load, and raises it together with whether there is
 * room. Loading, purchases, boosts and skill changes update the capacity or a factor and then call
 * OnChangeCollectables, which recounts from nothing. Until the first OnFinishLoading has set the
 * capacity, which starts at 0 and is divided by, recounts return early. The list of models checks
 * its capacities when it is read, and the handler relies on that.
 */
#include "game/treasure/BackpackHandler.h"

#include "engine/assets/Assets.h"
#include "game/bases/Factors.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

namespace raised = events::BackpackHandler;

namespace {

constexpr PlayerSkillTypes BackpackSkill = PlayerSkillTypes::Dexterity;
// What a bought backpack booster leaves of the load.
constexpr float BoughtBoosterCoefficient = 0.33f;

// The value multiplies the weight of the finds, so a smaller one means a lighter load.
float SkillValue(int level) {
    return Assets::Named<PlayerSkillSO>(NameOf(BackpackSkill)).GetValue(level);
}

}  // namespace

float BackpacksListSO::GetSizeFiller(float size) const {
    const float span = SizesMinMax.y - SizesMinMax.x;
    // With capacities from 10 to 50, a size of 30 gives 20 / 40 * 0.9 + 0.1 = 0.55. If all
    // capacities are equal there is no span to divide by, and the bar is full.
    return span > 0 ? (size - SizesMinMax.x) / span * 0.9f + 0.1f : 1;
}

void BackpacksListSO::CalculateMinMax() {
    // Starts inside out, so the first size replaces both ends.
    SizesMinMax = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const BackpackSettingsSO& backpack : Backpacks) {
        for (const float size : backpack.Size) {
            SizesMinMax = {std::min(SizesMinMax.x, size), std::max(SizesMinMax.y, size)};
        }
    }
}

void BackpacksListSO::AfterRead(const JsonIn& in) {
    in.Require(!Backpacks.empty(), "there must be a backpack");
    for (const BackpackSettingsSO& backpack : Backpacks) {
        in.Require(!backpack.Size.empty(), "every backpack needs a Size");
        for (const float size : backpack.Size) {
            // The load is divided by this size.
            in.Require(size > 0, "a backpack must hold something");
        }
    }
    // The range is not among the fields read from the file, so it is worked out here, after the
    // checks have made sure that there are sizes.
    CalculateMinMax();
}

void BackpackHandler::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &BackpackHandler::OnFinishLoading);
    Listen(events::PlayerResourceData::OnChangeCollectables,
           &BackpackHandler::OnChangeCollectables);
    // These events carry no model, so OnChooseClick compares the saved choice with the one in use.
    for (Event<>* chosen : {&events::ShopUpgradePanel::OnChoosenClick, &events::IAP::OnBuyBackpack,
                            &events::DailyRewardSystem::OnOpenBackpack}) {
        Listen(*chosen, &BackpackHandler::OnChooseClick);
    }
    // An upgrade can keep the same model, which OnChooseClick would take for no change, so
    // everything is read again.
    Listen(events::ShopData::OnUpgradeBackpack, [this] { OnFinishLoading(SaveSystem::Data()); });
    Listen(events::AdsSystem::OnChangeInfiniteBackpackStatus,
           [this](bool isRunning) { SetCoefficient(_adCoefficient, isRunning ? 0 : 1); });
    Listen(events::PlayerLevelSaveData::OnUpdateSkillLevel,
           [this](PlayerSkillTypes type, int level) {
               if (type == BackpackSkill) {
                   SetCoefficient(_skillCoefficient, SkillValue(level));
               }
           });
    Listen(events::IAP::OnBuyInfiniteBackpack,
           [this] { SetCoefficient(_infiniteBackpackCoefficient, 0); });
    Listen(events::IAP::OnBuyBoosterBackpack, [this](float multiplier) {
        // A multiplier of 3 leaves a third of the weight. Zero or less has no usable inverse and
        // is ignored.
        if (multiplier > 0) {
            SetCoefficient(_starterOfferBackpackCoefficient, 1 / multiplier);
        }
    });
    FollowTaskBoost(*this, TaskRewardTypes::Backpack,
                    [this](float boost) { SetCoefficient(_backpackTaskCoefficient, 1 / boost); });
}

// Also runs after upgrades and changes of model. The factors are set directly, not through
// SetCoefficient, so that one recount at the end sees them together.
void BackpackHandler::OnFinishLoading(const SaveData& data) {
    if (data.IAP.IsInfiniteBackpack()) {
        _infiniteBackpackCoefficient = 0;
    }
    if (data.IAP.IsBoosterBackpack()) {
        _starterOfferBackpackCoefficient = BoughtBoosterCoefficient;
    }
    _skillCoefficient = SkillValue(data.PlayerLevel.GetSkillLevel(BackpackSkill));
    UpdateBackpack(data);
    // Has to be set before the recount below, which returns at once without it.
    _isLoaded = true;
    OnChangeCollectables(data.Resources.Collectables);
}

void BackpackHandler::UpdateBackpack(const SaveData& data) {
    const ShopCategoryData& category = data.Shop.Backpacks;
    // Saved numbers outside the lists are pulled to the nearest entry: level 7 of a model with 5
    // sizes takes the last.
    _lastBackpackNumber =
        std::clamp(category.ChoosenModel, 0, static_cast<int>(_backpacks.Backpacks.size()) - 1);
    const std::vector<float>& sizes = _backpacks.Backpacks[_lastBackpackNumber].Size;
    _backpackSize =
        sizes[std::clamp(category.GetActualLevel(), 0, static_cast<int>(sizes.size()) - 1)];
}

void BackpackHandler::OnChooseClick() {
    if (SaveSystem::ShopData().Backpacks.ChoosenModel != _lastBackpackNumber) {
        OnFinishLoading(SaveSystem::Data());
    }
}

void BackpackHandler::SetCoefficient(float& coefficient, float value) {
    coefficient = value;
    OnChangeCollectables(SaveSystem::Resources().Collectables);
}

// A key that no find has weighs nothing.
void BackpackHandler::OnChangeCollectables(const std::map<std::string, int>& collectables) {
    if (!_isLoaded) {
        return;
    }
    _lastCollectablesWeight = 0;
    for (const auto& [key, count] : collectables) {
        if (const CollectableSO* item = _collectables.GetCollectableByKey(key)) {
            // Three finds of weight 2 with a skill factor of 0.5 and a doubled task boost weigh 2
            // * 3 * 0.5 * 0.5 = 1.5.
            _lastCollectablesWeight += item->Weight * static_cast<float>(count) *
                                       _skillCoefficient * _backpackTaskCoefficient;
        }
    }
    _lastCollectablesWeight *=
        _infiniteBackpackCoefficient * _starterOfferBackpackCoefficient * _adCoefficient;
    raised::OnChangeBackpackLoad.Raise(_lastCollectablesWeight / _backpackSize);
    // Exactly full means no room: 10 of 10 raises a load of 1 and then false.
    raised::OnChangeBackpackStatus.Raise(_lastCollectablesWeight < _backpackSize);
}
