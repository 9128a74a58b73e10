#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "platform/Store.h"

namespace publisher {

// Bit flags: a send reaches every provider whose flag is in its mask.
enum class AnalyticsProviderType : int {
    None = 0,
    AppAnalytics = 1,
    Social = 2,
    EventAnalytics = 4,
    Attribution = 8,
};

constexpr AnalyticsProviderType operator|(AnalyticsProviderType a, AnalyticsProviderType b) {
    return static_cast<AnalyticsProviderType>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether every flag of `key` is in `mask`.
constexpr bool IsInMask(AnalyticsProviderType key, AnalyticsProviderType mask) {
    return (static_cast<int>(key) & ~static_cast<int>(mask)) == 0;
}

using EventValues = std::map<std::string, std::string>;
using EventPairs = std::vector<std::pair<std::string, std::string>>;

// One store purchase, as the revenue reports take it.
struct RevenueData {
    std::string ProductID;
    platform::ProductKind ProductType = platform::ProductKind::Consumable;
    float UsdPrice = 0;
    // In the store's currency.
    double LocalizedPrice = 0;
    std::string CurrencyCode;
    int Quantity = 1;
    std::string Payload;
    std::string Data;
    std::string Signature;
    std::string TransactionID;
};

// An event held back until its provider is ready, in the form it was sent in.
struct WaitingMessages {
    enum class Form { Plain, Value, Values };

    std::string eventMessage;
    EventValues data;
    Form form = Form::Plain;
};

}  // namespace publisher
