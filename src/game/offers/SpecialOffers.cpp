/*
 * Turns events of play into special offers. OnEnable ties each event to a handler, and many
 * handlers count the event first and go on when a period set in the settings comes round. Most
 * paths then meet in TryToShowOffer, which asks IsReadyToShowOffer and opens the window through
 * ShowSpecialOffer. That step stamps the times and flags which the later checks read, so a new
 * path that opens a window has to go through it. The counters, times and flags are members of this
 * object and are not written to the save.
 */
#include "game/offers/SpecialOffers.h"

#include <algorithm>

#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "game/catalogue/OfferSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/records/DrillingRigSaveData.h"
#include "game/services/sound/SoundSystem.h"
#include "game/tools/throwables/Throwable.h"

namespace {

using enum SpecialOfferType;

const SpecialOfferSettings& Settings() {
    return Assets::Settings<OfferSettings>().Special;
}

int Sum(const ShopConsumableData& stock, int models) {
    int sum = 0;
    for (int model = 0; model < models; ++model) {
        sum += stock.GetCount(model);
    }
    return sum;
}

int LampsAndBombsHeld() {
    const ShopData& shop = SaveSystem::ShopData();
    return Sum(shop.Lamps, 4) + Sum(shop.Bombs, 6);
}

// Only these start the cooldown between offers.
bool StartsOverallCooldown(SpecialOfferType type) {
    return type == RemoveAds || type == InfiniteBackpack || type == InfiniteStamina ||
           type == InfiniteDrill || type == InfiniteHoover || type == LordOfTheKeys;
}

// Plays the clip just when the current language is on the settings' list; in other languages the
// offer stays silent.
void PlayVoice(const Sound* clip) {
    const std::vector<std::string>& languages = Settings().MorshuLanguages;
    if (std::find(languages.begin(), languages.end(), Localization::Get().Language()) !=
        languages.end()) {
        SoundSystem::PlaySound(clip);
    }
}

}  // namespace

SpecialOffers& SpecialOffers::Build(Object& scene, ui::Node& root) {
    return OfferController::Build<SpecialOffers>(scene, root);
}

void SpecialOffers::Start() {
    // The array begins as zeros, which the cooldown check would read as shown at time 0. Never is
    // so far back that an offer's first check passes whatever its cooldown.
    _specialOfferShowTimes.fill(Never);
    _specialOfferShowFlags.fill(false);
}

void SpecialOffers::OnEnable() {
    OfferController::OnEnable();
    const SpecialOfferSettings& settings = Settings();
    Listen(events::SaveSystem::OnFinishLoading, [this, &settings] {
        After(settings.DelayToShowSpecialOfferOnStart, [this] { TryToShowRemoveAdsExtraOffer(); });
    });
    Listen(events::AdsSystem::OnInterstitialClosed, &SpecialOffers::OnInterstitialClosed);
    // Only a boost that ran out, not one that never ran, as every load tells.
    Listen(events::AdsSystem::OnChangeExtraShovelStatus, [this](bool isRunning) {
        if (!isRunning && std::exchange(_isExtraShovelRunning, false)) {
            TryToShowOffer(ShovelAccelerator, true);
        }
        _isExtraShovelRunning = isRunning;
    });
    Listen(events::AdsSystem::OnChangeInfiniteBackpackStatus, [this](bool isRunning) {
        if (!isRunning && std::exchange(_isInfiniteBackpackRunning, false)) {
            // Unlike the shovel boost above, this asks for no checks, so neither the cooldowns nor
            // an open window hold the offer back. The store and ownership tests still apply.
            TryToShowOffer(InfiniteBackpack, false);
        }
        _isInfiniteBackpackRunning = isRunning;
    });
    // The bank's kiosk raises no exit of the shop, so only the tool shop counts.
    Listen(events::ShopStation::OnEnterShop,
           [this](ShopTypes shop) { _isShopActive = _isShopActive || shop == ShopTypes::Tools; });
    Listen(events::ShopStation::OnExitShop, [this] {
        // Cleared on leaving any shop, and before the offer is tried, so what follows already
        // counts as outside the shop.
        _isShopActive = false;
        TryToShowRemoveAdsExtraOffer();
    });
    Listen(events::PauseUI::OnRemoveAds, [this] { TryToShowOffer(RemoveAds, true); });
    Listen(events::MoneyResourcePanel::OnExtraMoneyButtonClicked,
           &SpecialOffers::TryToShowExtraMoneyOffer);
    Listen(events::HardCurrencyResourcePanel::OnExtraHardCurrencyButtonClicked,
           &SpecialOffers::TryToShowHardCurrencyOffer);
    Listen(events::BackpackHandler::OnChangeBackpackStatus, [this, &settings](bool hasRoom) {
        if (!hasRoom) {
            CountEmpty(_fullBackpackCount, settings.InfiniteBackpackEveryXFullState,
                       InfiniteBackpack);
        }
    });
    // Builds one handler for the four energy events. It holds references to the counter and the
    // period, not copies, so the count lands in the member passed in; whatever is passed has to
    // outlive the listener.
    const auto onEmpty = [this](int& counter, const int& period, SpecialOfferType type) {
        return [this, &counter, &period, type](bool isAboveZero) {
            if (!isAboveZero) {
                CountEmpty(counter, period, type);
            }
        };
    };
    Listen(events::StaminaHandler::OnChangeStaminaStatus,
           onEmpty(_emptyStaminaCount, settings.InfiniteStaminaEveryXFullState, InfiniteStamina));
    Listen(events::StaminaHandler::OnChangeDrillStaminaStatus,
           onEmpty(_emptyDrillStaminaCount, settings.InfiniteDrillStaminaEveryXFullState,
                   InfiniteDrill));
    Listen(events::StaminaHandler::OnChangeHooverStaminaStatus,
           onEmpty(_emptyHooverStaminaCount, settings.InfiniteHooverStaminaEveryXFullState,
                   InfiniteHoover));
    Listen(events::StaminaHandler::OnChangeRadarStaminaStatus,
           onEmpty(_emptyRadarStaminaCount, settings.InfiniteRadarStaminaEveryXFullState,
                   InfiniteRadar));
    Listen(events::Throwable::OnThrow, &SpecialOffers::OnThrow);
    Listen(events::Chest::OnDontHaveKey, [this, &settings] {
        ++_keysCount;
        // The count starts at -1 and rises before the test, so the first locked chest gives 0 and
        // is due. With a period of 3, chests 1, 4 and 7 are due; with a period of 0, just the
        // first.
        if (Remainder(_keysCount, settings.ChestKeysEveryXCount) == 0) {
            TryToShowOffer(LordOfTheKeys, true);
        }
    });
    Listen(events::StaminaPanel::OnSpecialOfferButtonClick,
           [this] { TryToShowOffer(InfiniteStamina, false); });
    Listen(events::BackpackPanel::OnSpecialOfferButtonClick,
           [this] { TryToShowOffer(InfiniteBackpack, false); });
    Listen(events::StaminaStation::OnRestoreStamina, [this, &settings] {
        OnRestoreOrSoda(_restoreStaminaCount, settings.SodaPackEveryXRestores);
    });
    Listen(events::Soda::OnUseSoda, [this, &settings] {
        // Counted in the saved analytics for every soda, even when OnRestoreOrSoda returns early
        // and leaves its own counter alone.
        ++SaveSystem::Data().Analytics.UseSoda;
        OnRestoreOrSoda(_useSodaCount, settings.SodaPackEveryXUseSoda);
    });
    const auto withoutChecks = [this](SpecialOfferType type) { TryToShowOffer(type, false); };
    Listen(events::OfferPopupButton::OnOfferPopupCallSpecialOffer, withoutChecks);
    Listen(events::SpecialOfferObject::OnClick, withoutChecks);
    Listen(events::ShopOfferButtons::OnClick, withoutChecks);
    Listen(events::ControlUI::OnCloseBannerButtonClick,
           [this] { TryToShowOffer(RemoveAds, false); });
    Listen(events::PlantCell::OnFirstPour, [this, &settings] {
        ++_seedsCount;
        // Same count as for the keys: the first pour of the visit is due, then one in each period.
        if (Remainder(_seedsCount, settings.SeedsOfferEveryXPlants) == 0) {
            After(1, [this] { ChooseToShowSeedsOffer(); });
        }
    });
    Listen(events::PlantCell::OnFertilize, [this, &settings] {
        ++_fertilizeCount;
        if (Remainder(_fertilizeCount, settings.FertilizeOfferEveryXFertilizing) == 0) {
            After(1, [this] { ChooseToShowFertilizeOffer(); });
        }
    });
    Listen(events::DrillingRig::OnFinishActiveDrilling, [this] {
        const SaveData& data = SaveSystem::Data();
        // Comes just to a player who has already had the powerful launch as a reward and does not
        // own it.
        if (data.Analytics.GetRewarded(RewardedPlacementTypes::DrillingRigPowerfulLaunch) > 0 &&
            !data.IAP.IsPowerfulDrillingRig()) {
            TryToShowOffer(DrillingRigPowerfulLaunch, true);
        }
    });
    Listen(events::DrillingRigStation::OnStartRepair, [this](const DrillingRigSaveData& rig) {
        // A repair on a rig with no passed paths and no repair level brings no offer. Speeding a
        // repair up, below, passes true and skips that condition.
        OnRigRepair(rig.PassedPaths != 0 || rig.RepairLevel != 0);
    });
    Listen(events::DrillingRigStation::OnSpeedUpRepair, [this] { OnRigRepair(true); });
}

void SpecialOffers::OnInterstitialClosed() {
    const SpecialOfferSettings& settings = Settings();
    // Tested before counting, from 0, so the first interstitial is due. With a period of 3, so are
    // the 4th and the 7th; a period of 0 leaves just the first.
    const bool isDue = Remainder(_adsCount, settings.RemoveAdsOfferEveryXAds) == 0;
    ++_adsCount;
    if (isDue) {
        AfterReal(settings.DelayToShowRemoveAdsOffer, [this] { TryToShowRemoveAdsOffer(); });
    }
}

void SpecialOffers::CountEmpty(int& counter, int period, SpecialOfferType type) {
    // With a period of 2, the calls see -1, 0, 1 and 2, and the 4th is the first due. The test for
    // above zero stops the call that sees 0, which would otherwise pass for any period. A period
    // of 0 turns the offer off, as the count cannot be both above zero and zero.
    const bool isDue = counter > 0 && Remainder(counter, period) == 0;
    ++counter;
    if (isDue) {
        TryToShowOffer(type, true);
    }
}

void SpecialOffers::OnThrow(const Throwable& thrown) {
    if (thrown.Type() != ThrowableType::Bomb && thrown.Type() != ThrowableType::Lamp) {
        return;
    }
    const SpecialOfferSettings& settings = Settings();
    ++_throwableCount;
    // Counted before the test, from 0, so a period of 5 makes throws 5 and 10 due. The stock is
    // measured at the throw, while the cooldowns and the open window are checked when the delay
    // ends.
    if (Remainder(_throwableCount, settings.MorshuEveryXThrowable) == 0 &&
        LampsAndBombsHeld() < settings.MorshuMaxLampBombsCount) {
        AfterReal(settings.MorshuDelayBeforeShow, [this] { TryToShowOffer(Morshu, true); });
    }
}

void SpecialOffers::OnRestoreOrSoda(int& counter, int period) {
    const bool isStaminaEndless = SaveSystem::Purchases().IsInfiniteStamina();
    // Returns before the counter moves, so restores and sodas during endless stamina, or with
    // plenty of soda in stock, do not bring the offer nearer.
    if (isStaminaEndless || Sum(SaveSystem::ShopData().Soda, 3) > Settings().MaxSodaAmountToShow) {
        return;
    }
    // There is no test for above zero here, unlike CountEmpty. With a period of 3 the calls see
    // -1, 0, 1, 2 and 3; since -1 % 3 is -1 in C++, the 2nd call is the first due, then the 5th.
    const bool isDue = Remainder(counter, period) == 0;
    ++counter;
    if (isDue) {
        TryToShowOffer(Soda, true);
    }
}

void SpecialOffers::OnRigRepair(bool needsProgress) {
    if (needsProgress && !SaveSystem::Purchases().IsDrillingRigMechanic()) {
        TryToShowOffer(DrillingRigMechanic, true);
    }
}

void SpecialOffers::TryToShowOffer(SpecialOfferType type, bool useChecks) {
    if (IsReadyToShowOffer(type, useChecks)) {
        ShowSpecialOffer(type);
    }
}

// An offer owned for good sells nothing, with or without the cooldowns.
bool SpecialOffers::IsReadyToShowOffer(SpecialOfferType type, bool useChecks) const {
    if (!platform::Store::Get().IsInitialized() ||
        PurchaseGrants::IsOwnedForGood(PurchaseGrants::ProductOf(type))) {
        return false;
    }
    if (!useChecks) {
        // Skipping the checks drops the cooldowns, the once-per-session rule and the open window
        // test, but not the two conditions above.
        return true;
    }
    return CheckOverallCooldown(type) && CheckOfferCooldown(type) && CheckOfferOnlyOnce(type) &&
           !OfferWindow::IsAnyActive();
}

bool SpecialOffers::CheckOverallCooldown(SpecialOfferType type) const {
    // Types flagged in their data pass even while the shared cooldown runs.
    return Time::Now() - _lastShowedSpecialOfferTime > Settings().CooldownBetweenSpecialOffers ||
           DataOf(type).IgnoreOverallCooldown;
}

bool SpecialOffers::CheckOfferCooldown(SpecialOfferType type) const {
    const OfferData& data = DataOf(type);
    return !data.HasCooldown ||
           Time::Now() - _specialOfferShowTimes[IndexOf(type)] >= static_cast<float>(data.Cooldown);
}

bool SpecialOffers::CheckOfferOnlyOnce(SpecialOfferType type) const {
    return !DataOf(type).ShowOnlyOncePerSession || !_specialOfferShowFlags[IndexOf(type)];
}

void SpecialOffers::Init(SpecialOfferType type) {
    // Every offer shown stamps its own time and flag, but just the listed types hold back the
    // others. This also runs for offers opened without checks, so a click on a sign counts as a
    // showing.
    if (StartsOverallCooldown(type)) {
        _lastShowedSpecialOfferTime = Time::Now();
    }
    _specialOfferShowTimes[IndexOf(type)] = Time::Now();
    _specialOfferShowFlags[IndexOf(type)] = true;
}

void SpecialOffers::ShowSpecialOffer(SpecialOfferType type) {
    Init(type);
    // Remove-ads trades the close button for a no-thanks button with a delay taken from the
    // settings.
    ShowOffer(type, {.HasCloseButton = type != RemoveAds,
                     .HasNoThanksButton = type == RemoveAds,
                     .NoThanksDelay = Settings().NoThanksDelay});
    if (type == Morshu && !_isShopActive) {
        PlayVoice(Settings().MorshuOpen);
    }
}

void SpecialOffers::OnClosed(SpecialOfferType type) {
    if (type == Morshu) {
        PlayVoice(Settings().MorshuClose);
    }
}

void SpecialOffers::TryToShowExtraMoneyOffer() {
    // The player asked for money, so the shared cooldown is dropped. This happens before the
    // readiness test, so it stays dropped even when the offer is refused.
    _lastShowedSpecialOfferTime = Never;
    if (!IsReadyToShowOffer(Money, true)) {
        return;
    }
    if (_isShopActive) {
        events::SpecialOffers::OnCallToOpenCurrencyShop.Raise(ResourceTypes::Money);
        return;
    }
    // Windows alternate: count 0 shows Money, 1 BigMoney, 2 Money again. Being sent to the
    // currency shop above does not advance the count.
    ShowSpecialOffer(_moneyOffersCount % 2 == 0 ? Money : BigMoney);
    ++_moneyOffersCount;
}

void SpecialOffers::TryToShowHardCurrencyOffer() {
    _lastShowedSpecialOfferTime = Never;
    if (!IsReadyToShowOffer(HardCurrency, true)) {
        return;
    }
    if (_isShopActive) {
        events::SpecialOffers::OnCallToOpenCurrencyShop.Raise(ResourceTypes::HardCurrency);
        return;
    }
    ShowSpecialOffer(HardCurrency);
}

void SpecialOffers::TryToShowRemoveAdsOffer() {
    TryToShowOffer(RemoveAds, true);
}

bool SpecialOffers::IsReadyToShowRemoveAdsExtraOffer() const {
    const PurchasesData& purchases = SaveSystem::Purchases();
    // With one purchase in all and RemoveAds bought, that purchase was RemoveAds itself. A second
    // purchase of any kind that raises the count ends the chance.
    return purchases.IsSpecialOfferBuyed(RemoveAds) &&
           !purchases.IsSpecialOfferBuyed(RemoveAdsExtra) &&
           SaveSystem::Data().Analytics.IAPCount == 1;
}

void SpecialOffers::TryToShowRemoveAdsExtraOffer() {
    if (IsReadyToShowRemoveAdsExtraOffer()) {
        TryToShowOffer(RemoveAdsExtra, true);
    }
}

void SpecialOffers::ChooseSaleOffer(SpecialOfferType type, SpecialOfferType sale) {
    const PurchasesData& purchases = SaveSystem::Purchases();
    const bool isEverBought =
        purchases.IsSpecialOfferBuyed(type) || purchases.IsSpecialOfferBuyed(sale);
    const bool isShownInVisit = _specialOfferShowFlags[IndexOf(type)];
    // The full price comes first in a visit. Once it has been shown, the next due moment brings
    // the sale, unless either version was ever bought, in which case the full price stays. If the
    // checks refuse the full price, its flag stays unset and it is tried again next time.
    TryToShowOffer(!isShownInVisit || isEverBought ? type : sale, true);
}

void SpecialOffers::ChooseToShowSeedsOffer() {
    ChooseSaleOffer(Seeds, SeedsSale50);
}

void SpecialOffers::ChooseToShowFertilizeOffer() {
    ChooseSaleOffer(Fertilize, FertilizeSale50);
}
