#pragma once

#include <string>

#include "platform/Store.h"

namespace publisher {

// A product as the store hands it over once paid.
struct PurchasedProduct {
    std::string Id;
    platform::ProductKind Kind = platform::ProductKind::Consumable;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    // The store's receipt, a JSON object.
    std::string Receipt;
    std::string TransactionId;
};

// The three fields of a store receipt.
struct Receipt {
    std::string Store;
    std::string TransactionID;
    std::string Payload;
};

// The publisher's own entry points to its analytics.
struct Analytics {
    // Starts what the analytics need before they report: the exchange rates.
    static void Initialize();
    // Reports a store purchase, in dollars, to the event and attribution providers.
    static void SendIapRevenue(const PurchasedProduct& product);
};

}  // namespace publisher
