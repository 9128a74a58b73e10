/*
 * Names the kinds of ads and their sources, and shapes the record of one paid impression, which
 * providers raise through their revenue events to subscribed handlers; until filled in, the
 * revenue is zero and texts are empty.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Enum.h"

namespace publisher {

NAMED_ENUM(AdType, None, Interstitial, Rewarded, Banner, AppOpen);
NAMED_ENUM(AdsProviderType, None, Mediation, Pelorin);

// One paid impression, as the revenue reports take it.
struct AdRevenueData {
    double AdRevenue = 0;
    std::string Currency;
    AdType Type = AdType::None;
    std::string AdNetwork;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string AdPlacementId;
    std::string Placement;
    std::string Precision;
    std::string RevenuePrecision;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string AdUnitIdentifier;
    std::map<std::string, std::string> Payload;
};

}  // namespace publisher
