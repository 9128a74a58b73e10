/*
 * Shows and withdraws watch-ad panels in one column as play events arrive. Build makes the panels,
 * Awake hides them all, and OnEnable ties each to the events that make its reward useful. Offers
 * go through Offer, which shows a panel only if it could be activated, and end in Withdraw; gems,
 * gifts and bones go through OfferBriefly, which also sets a time limit. Stamina and backpack
 * offers follow changes of a remembered status, while the shovel offer depends on a running count
 * of digs that several handlers reset.
 */
#include "game/offers/ads/RewardedButtonsGroup.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/common/Amounts.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/tools/stamina/StaminaLine.h"
#include "game/treasure/Collectable.h"

namespace raised = events::RewardedButtonsGroup;

namespace {

const Vec2 PanelSize{500, 104};

}  // namespace

RewardedButtonsGroup& RewardedButtonsGroup::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    // The height holds four panels and the three gaps of 20 between them: 4 * 104 + 60 = 476.
    auto& group = hud.Put<ui::Group>("RewardedButtonsGroup._canvasGroup",
                                     ui::At(Left, {40, -90}, {PanelSize.x, 4 * PanelSize.y + 60}));
    auto& column = group.Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Column, 20, Top);
    auto& self = group.Attach<RewardedButtonsGroup>();
    self._canvasGroup = group;
    const auto panel = [&column](const char* name, RewardedPlacementTypes placement) {
        return Ref<RewardedButtonPanel>(
            RewardedButtonPanel::Build(column, std::string("RewardedButtonsGroup.") + name,
                                       ui::Centered(PanelSize), placement));
    };
    using enum RewardedPlacementTypes;
    // Each row ties a stamina line to its panel, the event its reward raises and the setting that
    // holds its duration, so one handler serves all of them. A new line needs only a new row here.
    self._staminaButtons = {
        {&StaminaLine::Energy, panel("_infiniteStamina", InfiniteStamina),
         &raised::OnActivateInfiniteStamina, &AdsSettings::InfiniteStaminaDuration},
        {&StaminaLine::Drill, panel("_infiniteDrillStamina", InfiniteDrillStamina),
         &raised::OnActivateInfiniteDrillStamina, &AdsSettings::InfiniteDrillStaminaDuration},
        {&StaminaLine::Radar, panel("_infiniteRadarStamina", InfiniteRadarStamina),
         &raised::OnActivateInfiniteRadarStamina, &AdsSettings::InfiniteRadarStaminaDuration},
        {&StaminaLine::Hoover, panel("_infiniteHooverStamina", InfiniteHooverStamina),
         &raised::OnActivateInfiniteHooverStamina, &AdsSettings::InfiniteHooverStaminaDuration}};
    self._extraBackpack = panel("_extraBackpack", ExtraBackpackSize);
    self._extraShovel = panel("_extraShovel", ExtraShovelPower);
    self._extraHardCurrency = panel("_extraHardCurrency", ExtraHardCurrency);
    self._extraGiftSpawn = panel("_extraGiftSpawn", ExtraGiftSpawn);
    self._extraBoneSpawn = panel("_extraBoneSpawn", ExtraBone);
    return self;
}

void RewardedButtonsGroup::Awake() {
    for (StaminaButton& button : _staminaButtons) {
        Withdraw(*button.Panel);
    }
    for (const Ref<RewardedButtonPanel>& panel :
         {_extraBackpack, _extraShovel, _extraHardCurrency, _extraGiftSpawn, _extraBoneSpawn}) {
        Withdraw(*panel);
    }
}

void RewardedButtonsGroup::OnEnable() {
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        // A run of digs does not carry over into or out of a mini-game.
        _shovelDigCounter = 0;
        // Alpha and input are switched on the whole group, so each panel keeps its own shown state
        // for the return.
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetTakesInput(false);
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetTakesInput(true);
    });
    for (StaminaButton& button : _staminaButtons) {
        // The handler keeps a reference to this element, so _staminaButtons must not grow, shrink
        // or be replaced once listening has begun.
        Listen(button.Line->OnChangeStatus,
               [this, &button](bool hasStamina) { OnStaminaStatus(button, hasStamina); });
    }
    Listen(events::TerrainDigRuntime::OnDig,
           [this](HandObjectsTypes type, Vec3, Vec3, float) { OnDig(type); });
    Listen(events::ToolHandler::OnActivateToolType, [this](HandObjectsTypes type) {
        if (type != HandObjectsTypes::Shovel) {
            // Taking up another tool breaks the run of quick digs, and the offer goes with it.
            _shovelDigCounter = 0;
            Withdraw(*_extraShovel);
        }
    });
    Listen(events::BackpackHandler::OnChangeBackpackStatus,
           &RewardedButtonsGroup::OnBackpackStatus);
    Listen(events::Collectable::OnCollect, &RewardedButtonsGroup::OnCollect);
    Listen(events::CollectableGift::OnOpenGiftBox, [this](const Collectable& gift) {
        if (!gift.IsRadarGift()) {
            OfferBriefly(*_extraGiftSpawn, [] { raised::OnActivateExtraGiftBox.Raise(); });
        }
    });
    // Only while a bone is left to give, and not again at once.
    Listen(events::CollectableBone::OnCollectBoneCollectable, [this] {
        const GameController* location = GameController::Instance();
        const int bones =
            location
                ? Assets::Settings<DinosaurBonesListsSettingsSO>().BonesCount(location->Scene())
                : 0;
        const bool isBoneLeft =
            bones > 0 && SaveSystem::Data().Dinosaurs.IsReadyToSpawn(location->Scene(), bones);
        // The cooldown counts from the last bone claimed, not the last one offered: the time is
        // set inside the reward. A claim at 100 s blocks offers until 110 s.
        if (!isBoneLeft || Time::Now() - _lastBoneSpawnTime < BoneOfferCooldown) {
            return;
        }
        // The reward may be called later, so the group is reached through a Ref that is checked
        // first; the event is raised either way.
        Ref<RewardedButtonsGroup> self = *this;
        OfferBriefly(*_extraBoneSpawn, [self] {
            if (self) {
                self->_lastBoneSpawnTime = Time::Now();
            }
            raised::OnActivateExtraBone.Raise();
        });
    });
}

void RewardedButtonsGroup::OnStaminaStatus(StaminaButton& button, bool hasStamina) {
    // Only a change of status matters. LastStatus starts as true, so a first report of available
    // stamina does nothing, and a first report of none makes the offer. A line bought as infinite
    // gets no offer.
    if (hasStamina == button.LastStatus || button.Line->IsBoughtInfinite()) {
        return;
    }
    button.LastStatus = hasStamina;
    if (hasStamina) {
        Withdraw(*button.Panel);
        return;
    }
    Event<>* reward = button.Reward;
    // The duration is read through the member pointer at the moment of the offer, and so is the
    // label made from it.
    Offer(
        *button.Panel, [reward] { reward->Raise(); }, "",
        Minutes(AdsSystem::Settings().*button.Duration));
}

// Offered to a player who digs quickly and often with the shovel.
void RewardedButtonsGroup::OnDig(HandObjectsTypes type) {
    // No counting while a claimed boost and its pause last, or once endless shovel speed is
    // bought.
    if (_isExtraShovelRewardedActive || SaveSystem::Purchases().IsInfiniteShovelSpeed()) {
        return;
    }
    if (type != HandObjectsTypes::Shovel) {
        if (_shovelDigCounter > 0) {
            _shovelDigCounter = 0;
            Withdraw(*_extraShovel);
        }
        return;
    }
    if (AdsSystem::Data().ExtraShovelTimer > 0) {
        return;
    }
    if (_shovelDigCounter == 0) {
        // The first dig of a run sets the start of the time span that the average below is taken
        // over.
        _firstDigTime = Time::Now();
    }
    ++_shovelDigCounter;
    const AdsSettings& settings = AdsSystem::Settings();
    if (_shovelDigCounter < settings.MinDigCountToShow) {
        return;
    }
    // The average is the time since the first dig divided by the number of digs, the first
    // included: four digs at 0, 1, 2 and 3 s give 3 / 4 = 0.75 s. Above the limit the run is
    // dropped and the next dig starts a new one. Otherwise the count stands, so each further dig
    // is judged again over the whole run.
    if ((Time::Now() - _firstDigTime) / static_cast<float>(_shovelDigCounter) >
        settings.MinDelayBwDigs) {
        _shovelDigCounter = 0;
        Withdraw(*_extraShovel);
        return;
    }
    Ref<RewardedButtonsGroup> self = *this;
    // The offer stays away for the boost's own duration plus ten seconds: a boost of 60 s blocks
    // it for 70 s from the claim.
    const float pause = static_cast<float>(settings.ExtraShovelDuration) + ShovelOfferPause;
    Offer(
        *_extraShovel,
        [self, pause] {
            if (self) {
                self->_isExtraShovelRewardedActive = true;
                self->_shovelDigCounter = 0;
                Withdraw(*self->_extraShovel);
                self->After(pause, [self] { self->_isExtraShovelRewardedActive = false; });
            }
            raised::OnActivateExtraShovel.Raise();
        },
        fmt::format("X{:.0f}", settings.ExtraShovelSpeed), Minutes(settings.ExtraShovelDuration));
}

void RewardedButtonsGroup::OnBackpackStatus(bool hasRoom) {
    // Repeated reports are ignored. Those that come while the doubled backpack is on return before
    // the status is recorded, so they leave _lastBackpackStatus as it was.
    if (hasRoom == _lastBackpackStatus || AdsSystem::Data().X2BackpackEnabled) {
        return;
    }
    if (SaveSystem::Purchases().IsInfiniteBackpack()) {
        Withdraw(*_extraBackpack);
        return;
    }
    _lastBackpackStatus = hasRoom;
    if (hasRoom) {
        Withdraw(*_extraBackpack);
        return;
    }
    Offer(
        *_extraBackpack, [] { raised::OnActivateExtraBackpack.Raise(); }, "",
        Minutes(AdsSystem::Settings().InfiniteBackpackDuration));
}

void RewardedButtonsGroup::OnCollect(const Collectable& collectable) {
    const CollectableSO& item = collectable.Item();
    // Only finds that sell themselves for hard currency lead to the gem offer.
    if (!item.AutoSell || item.SellCurrency != ResourceTypes::HardCurrency) {
        return;
    }
    // The amount is read once, so the label and the payment agree even if the reward is claimed
    // later.
    const int amount = AdsSystem::Settings().RewardedHardCurrency;
    OfferBriefly(
        *_extraHardCurrency,
        [amount] { SaveSystem::Resources().AddCurrency(amount, ResourceTypes::HardCurrency); },
        " +" + Amounts::Gems(amount));
}

void RewardedButtonsGroup::OfferBriefly(RewardedButtonPanel& panel, std::function<void()> reward,
                                        const std::string& postfix) {
    Offer(panel, std::move(reward), "", postfix);
    Ref<RewardedButtonPanel> offered = panel;
    // The panel is held by a checked Ref because it may be gone when the time is up.
    After(ShortOfferTime, [offered] {
        if (offered) {
            Withdraw(*offered);
        }
    });
}

// A panel with no ad ready stays out of the column altogether.
void RewardedButtonsGroup::Offer(RewardedButtonPanel& panel, std::function<void()> reward,
                                 const std::string& prefix, const std::string& postfix) {
    panel.TryToActivate(std::move(reward), prefix, postfix);
    panel.Panel().SetShown(panel.IsActive());
}

void RewardedButtonsGroup::Withdraw(RewardedButtonPanel& panel) {
    panel.Deactivate();
    panel.Panel().SetShown(false);
}

std::string RewardedButtonsGroup::Minutes(int seconds) {
    // Whole minutes only, as the division drops the rest: 150 s gives 2. The leading space parts
    // the number from whatever text stands before it.
    return fmt::format(" {} {}", seconds / 60, Localize("Minutes"));
}
