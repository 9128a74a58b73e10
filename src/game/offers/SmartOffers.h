#pragma once

#include "game/common/OfferTypes.h"
#include "game/offers/OfferController.h"

struct SaveData;
struct SmartOfferShowResult;

// The smart offers: a chain in which the next offer depends on whether the player bought the
// last one or turned it down. One comes a little after a location loads, and after every second
// trip to a shop, once the player has played long enough and the last one is long enough ago.
class SmartOffers final : public OfferController<SmartOfferType> {
public:
    static constexpr float Never = -3.4028235e38f;

    static SmartOffers& Build(Object& scene, ui::Node& root);

    void TryToShowSmartOffer(const SaveData& data);
    bool IsReadyToShowOffer(const SaveData& data) const;
    std::optional<SmartOfferType> GenerateSmartOffer(const SaveData& data) const;
    static SmartOfferType GetNextOffer(const std::optional<SmartOfferShowResult>& result);
    void OnPopupOfferClick(SmartOfferType type);

private:
    void OnEnable() override;
    void OnClosed(SmartOfferType type) override;
    void Show(SmartOfferType type);

    float _lastTimerShowedOffer = Never;
    int _exitShopCounter = 0;
    bool _isSpecialOfferShowed = false;
};
