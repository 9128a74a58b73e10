/*
 * Schedules the premium offer after a location load if the tutorial is unfinished and the pack
 * unbought, and checks readiness again before showing it.
 */
#include "game/offers/InitialOffer.h"

#include "game/catalogue/OfferSettings.h"
#include "game/events/Foundation.h"

InitialOffer& InitialOffer::Build(Object& scene, ui::Node& root) {
    return OfferController::Build<InitialOffer>(scene, root);
}

void InitialOffer::OnEnable() {
    // The base connects the window's buy, close and hidden events, without which the offer could
    // be neither bought nor closed.
    OfferController::OnEnable();
    Listen(events::SaveSystem::OnFinishLoading, [this](const SaveData& data) {
        if (!data.Tutorial.IsCompleted &&
            !data.IAP.IsInitialOfferBuyed(InitialOfferType::Premium)) {
            // The store may become ready or the pack be bought during the delay, so TryToShowOffer
            // asks again when it ends.
            After(Assets::Settings<OfferSettings>().Initial.DelayToShowInitialOfferOnStart,
                  [this] { TryToShowOffer(InitialOfferType::Premium); });
        }
    });
}

// Whether the player is online is not asked: the offer stands, and the purchase waits for it.
bool InitialOffer::IsReadyToShowOffer(InitialOfferType type) const {
    return platform::Store::Get().IsInitialized() &&
           !SaveSystem::Purchases().IsInitialOfferBuyed(type);
}

void InitialOffer::TryToShowOffer(InitialOfferType type) {
    if (IsReadyToShowOffer(type)) {
        ShowOffer(type, {.HasDescription = false});
        events::InitialOffer::OnShowInitialOffer.Raise();
    }
}
