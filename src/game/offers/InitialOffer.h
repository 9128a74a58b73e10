#pragma once

#include "game/common/OfferTypes.h"
#include "game/offers/OfferController.h"

// The premium pack offered to a new player while the tutorial runs, a moment after each location
// load, until it is bought or the tutorial is done.
class InitialOffer final : public OfferController<InitialOfferType> {
public:
    static InitialOffer& Build(Object& scene, ui::Node& root);

    void TryToShowOffer(InitialOfferType type);
    bool IsReadyToShowOffer(InitialOfferType type) const;

private:
    void OnEnable() override;
};
