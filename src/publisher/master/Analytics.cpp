/*
 * Turns a paid store product into a revenue record and hands it to the analytics service. The
 * receipt is JSON whose Payload is itself JSON text, so it is parsed in two steps, and each step
 * falls back to empty fields rather than failing. The dollar price comes from UsdCurrency, so
 * Initialize has to run, and the rates arrive, before a sale can carry one.
 */
#include "publisher/master/Analytics.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "publisher/analytics/AnalyticsService.h"
#include "publisher/master/Constants.h"
#include "publisher/master/UsdCurrency.h"

namespace publisher {

namespace {

// With exceptions turned off, malformed text parses to a discarded value, which is no object; so
// bad JSON, an array such as [1] and empty text give {}.
nlohmann::json ObjectIn(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// A text member, or empty when it is missing or of another kind.
std::string TextIn(const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

Receipt ReceiptOf(const std::string& text) {
    const nlohmann::json receipt = ObjectIn(text);
    return {TextIn(receipt, "Store"), TextIn(receipt, "TransactionID"), TextIn(receipt, "Payload")};
}

}  // namespace

void Analytics::Initialize() {
    UsdCurrency::Initialize();
}

// A receipt of another shape still reports the purchase, which the store has taken: the fields
// that it lacks stay empty, and the log says which.
void Analytics::SendIapRevenue(const PurchasedProduct& product) {
    const Receipt receipt = ReceiptOf(product.Receipt);
    const nlohmann::json payload = ObjectIn(receipt.Payload);
    RevenueData record;
    record.ProductID = product.Id;
    record.ProductType = product.Kind;
    record.CurrencyCode = product.IsoCurrencyCode;
    record.LocalizedPrice = product.LocalizedPrice;
    record.UsdPrice =
        UsdCurrency::GetFrom(static_cast<float>(product.LocalizedPrice), product.IsoCurrencyCode);
    record.Quantity = 1;
    record.TransactionID = product.TransactionId;
    record.Payload = receipt.Payload;
    record.Data = TextIn(payload, "json");
    record.Signature = TextIn(payload, "signature");
    std::vector<std::string> missing;
    // A missing Payload empties the other two as well, so all three are named; one that is not
    // JSON leaves only json and signature named.
    for (const auto& [name, value] :
         {std::pair{"Payload", &record.Payload}, std::pair{"json", &record.Data},
          std::pair{"signature", &record.Signature}}) {
        if (value->empty()) {
            missing.emplace_back(name);
        }
    }
    if (!missing.empty()) {
        Log::Warning("The receipt of {} lacks {}", product.Id, fmt::join(missing, ", "));
    }
    // Without a service instance the sale goes unreported; nothing is kept to send later.
    if (AnalyticsService* hub = AnalyticsService::Instance()) {
        hub->SendRevenue(AnalyticsProviderType::EventAnalytics | AnalyticsProviderType::Attribution,
                         Constants::IapRevenueEventName, record, {});
    }
}

}  // namespace publisher
