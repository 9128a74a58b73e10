#pragma once

#include <array>

#include "game/common/OfferTypes.h"
#include "game/offers/OfferController.h"

class Throwable;

// The special offers: each comes up at the moment its want is felt (a full backpack, no energy
// left, a chest without its key, an interstitial sat through), as often as its counter and the
// cooldowns allow within a location visit. The HUD, the pop-up button and the signs in the world
// open them at once.
class SpecialOffers final : public OfferController<SpecialOfferType> {
public:
    static constexpr float Never = -3.4028235e38f;

    static SpecialOffers& Build(Object& scene, ui::Node& root);

    void TryToShowOffer(SpecialOfferType type, bool useChecks);
    bool IsReadyToShowOffer(SpecialOfferType type, bool useChecks) const;
    void ShowSpecialOffer(SpecialOfferType type);
    void TryToShowExtraMoneyOffer();
    void TryToShowHardCurrencyOffer();
    void TryToShowRemoveAdsOffer();
    void TryToShowRemoveAdsExtraOffer();
    bool IsReadyToShowRemoveAdsExtraOffer() const;
    void ChooseToShowSeedsOffer();
    void ChooseToShowFertilizeOffer();

    // A period's remainder, where a period of 0 leaves the count as it is.
    static int Remainder(int count, int period) { return period == 0 ? count : count % period; }

private:
    void OnEnable() override;
    void Start() override;
    void OnClosed(SpecialOfferType type) override;
    void OnInterstitialClosed();
    // For the counters that test before they count, from -1: the (N+2)-th, (2N+2)-th... report.
    void CountEmpty(int& counter, int period, SpecialOfferType type);
    void OnThrow(const Throwable& thrown);
    void OnRestoreOrSoda(int& counter, int period);
    void ChooseSaleOffer(SpecialOfferType type, SpecialOfferType sale);
    void OnRigRepair(bool needsProgress);
    bool CheckOverallCooldown(SpecialOfferType type) const;
    bool CheckOfferCooldown(SpecialOfferType type) const;
    bool CheckOfferOnlyOnce(SpecialOfferType type) const;
    void Init(SpecialOfferType type);

    std::array<float, EnumCount<SpecialOfferType>> _specialOfferShowTimes{};
    std::array<bool, EnumCount<SpecialOfferType>> _specialOfferShowFlags{};
    float _lastShowedSpecialOfferTime = Never;
    int _adsCount = 0;
    int _fullBackpackCount = -1;
    int _restoreStaminaCount = -1;
    int _useSodaCount = -1;
    int _emptyStaminaCount = -1;
    int _emptyDrillStaminaCount = -1;
    int _emptyHooverStaminaCount = -1;
    int _emptyRadarStaminaCount = -1;
    int _moneyOffersCount = 0;
    int _throwableCount = 0;
    int _keysCount = -1;
    int _seedsCount = -1;
    int _fertilizeCount = -1;
    bool _isShopActive = false;
    bool _isExtraShovelRunning = false;
    bool _isInfiniteBackpackRunning = false;
};
