/*
 * Records the outcome of offers and works out the watch-time figures for each family of offers.
 * The public overloads differ only in which watcher they pass to one shared template.
 */
#include "game/records/PurchasesData.h"

#include <numeric>

#include "game/common/GlobalConstants.h"

namespace {

template <class Offer>
float AverageOf(const OfferWatchBehaviourData::Watcher<Offer>& watcher) {
    float total = 0;
    size_t samples = 0;
    for (const auto& [offer, times] : watcher) {
        total +=
            times.empty() ? 0 : std::accumulate(times.begin(), times.end(), 0.0f) / times.size();
        samples += times.size();
    }
    return samples > 0 ? total / samples : 0;
}

}  // namespace

void PurchasesData::OnBuySmartOffer(SmartOfferType type) {
    SmartOfferResult = {type, true};
    // Set to 1, not counted up, so buying again changes nothing.
    SmartOffers[IndexOf(type)] = 1;
}

void PurchasesData::OnShowStarterOffer(StarterOfferType type) {
    LastShowedStarterOffers.push_back(type);
    // A loop, not a single test, so a loaded list that is too long is also cut to size. The oldest
    // entries go first.
    while (LastShowedStarterOffers.size() > GlobalConstants::LastStarterOfferMemory) {
        LastShowedStarterOffers.erase(LastShowedStarterOffers.begin());
    }
}

// The argument only selects the overload; its value is not used.
float OfferWatchBehaviourData::GetAverageWatchPlaytime(SpecialOfferType) const {
    return AverageOf(SpecialOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(StarterOfferType) const {
    return AverageOf(StarterOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(SmartOfferType) const {
    return AverageOf(SmartOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(InitialOfferType) const {
    return AverageOf(InitialOfferWatcher);
}
