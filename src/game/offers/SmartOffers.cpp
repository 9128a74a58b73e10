/*
 * Offers one link of a configured chain at a time, chosen from the saved result of the last one. A
 * finished load and each exit from a shop other than the currency one lead to TryToShowSmartOffer,
 * which checks readiness, picks the offer, stamps the cooldown, opens the window and tells the
 * listeners. A click on the pop-up button goes straight to Show, past those checks and without
 * touching the cooldown.
 */
#include "game/offers/SmartOffers.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/catalogue/OfferSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"

namespace {

using enum SmartOfferType;

const SmartOfferSettings& Settings() {
    return Assets::Settings<OfferSettings>().Smart;
}

}  // namespace

SmartOffers& SmartOffers::Build(Object& scene, ui::Node& root) {
    return OfferController::Build<SmartOffers>(scene, root);
}

void SmartOffers::OnEnable() {
    OfferController::OnEnable();
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        After(Settings().DelayToShowSmartOffer, [this] {
            // The flag is read when the delay ends, so a special offer shown during the wait
            // cancels this attempt.
            if (!_isSpecialOfferShowed) {
                TryToShowSmartOffer(SaveSystem::Data());
            }
        });
    });
    Listen(events::ShopStation::OnExitShop, [this](ShopTypes shop) {
        if (shop != ShopTypes::Currency) {
            ++_exitShopCounter;
            TryToShowSmartOffer(SaveSystem::Data());
        }
    });
    Listen(events::SpecialOffersUI::OnShowSpecialOffer, [this] { _isSpecialOfferShowed = true; });
    Listen(events::OfferPopupButton::OnOfferPopupCallSmartOffer, &SmartOffers::OnPopupOfferClick);
}

SmartOfferType SmartOffers::GetNextOffer(const std::optional<SmartOfferShowResult>& result) {
    if (!result) {
        return Smart_Offer_Start_1;
    }
    for (const SmartOfferConditionSetting& row : Settings().Conditions) {
        if (row.Type == result->ShowedType) {
            return result->IsPurchased ? row.NextTypeOnYes : row.NextTypeOnNo;
        }
    }
    // A saved type that no row lists starts the chain again.
    return Smart_Offer_Start_1;
}

bool SmartOffers::IsReadyToShowOffer(const SaveData& data) const {
    const SmartOfferSettings& settings = Settings();
    const int period = settings.CallToShowEveryNShopExit;
    // With a period of 2, exits 2, 4 and 6 pass. A period of 0 cannot be divided by, so the bare
    // count stands in, and then just a count of 0 passes, before the first counted exit.
    const int remainder = period == 0 ? _exitShopCounter : _exitShopCounter % period;
    return data.Tutorial.IsCompleted && data.Analytics.Playtime >= settings.StartPlaytimeToShow &&
           StoreStatus::IsOpen() && (_exitShopCounter == 0 || remainder == 0) &&
           Time::Now() - _lastTimerShowedOffer > static_cast<float>(settings.Cooldown) &&
           !OfferWindow::IsAnyActive();
}

std::optional<SmartOfferType> SmartOffers::GenerateSmartOffer(const SaveData& data) const {
    const SmartOfferSettings& settings = Settings();
    const SmartOfferType next = GetNextOffer(data.IAP.SmartOfferResult);
    if (next == Smart_Offer_Low_1 || next == Smart_Offer_Low_2) {
        const float draw = Random::Value();
        // Empty means no smart offer this time. The caller then leaves the cooldown unstamped and
        // raises no event, so StarterOffers is not held back by it.
        if (draw <= settings.ChanceToShowStarterOffer &&
            data.Analytics.Revenue <= settings.RevenueLimitToShowOnlySmart) {
            return std::nullopt;
        }
    }
    return next;
}

void SmartOffers::TryToShowSmartOffer(const SaveData& data) {
    if (!IsReadyToShowOffer(data)) {
        return;
    }
    const std::optional<SmartOfferType> offer = GenerateSmartOffer(data);
    if (!offer) {
        return;
    }
    _lastTimerShowedOffer = Time::Now();
    Show(*offer);
    events::SmartOffers::OnShowSmartOffer.Raise();
}

void SmartOffers::Show(SmartOfferType type) {
    ShowOffer(type, {.ItemsHeaderKey = "SmartOffer_Bonuses_Header",
                     .LeastCountShown = 2,
                     .HasDescription = false});
}

void SmartOffers::OnPopupOfferClick(SmartOfferType type) {
    Show(type);
}

void SmartOffers::OnClosed(SmartOfferType type) {
    SaveSystem::Purchases().OnCloseSmartOffer(type);
}
