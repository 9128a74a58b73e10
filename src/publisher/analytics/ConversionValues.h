#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace publisher {

// One conversion value and the dollars up to which it holds.
struct AttributionConversionValue {
    int conversionValueIndex = 0;
    float usdRange = std::numeric_limits<float>::max();
};

// The tables that turn revenue totals into conversion values.
struct AttributionConversionValueData {
    static std::span<const AttributionConversionValue> AdImpression();
    static std::span<const AttributionConversionValue> IapRevenue();
    static std::span<const AttributionConversionValue> Subscription();

    // The first row whose bound is at least the value, else the table's first.
    static int Find(std::span<const AttributionConversionValue> table, float value);
    static int GetAdImpressionByCurrencyValue(float value) { return Find(AdImpression(), value); }
    static int GetIapRevenueByPrice(float value) { return Find(IapRevenue(), value); }
    static int GetSubscription(float value) { return Find(Subscription(), value); }
};

// Works out the conversion value that the revenue totals have earned. It only logs what it
// would send: nothing reports it to the attribution service.
class ConversionValues {
public:
    static constexpr const char* CONVERSATION_VALUE_SAVE_KEY = "Postback_Conversion_Value";
    static constexpr int SEND_INTERVAL_HOURS = 24;
    static constexpr const char* INSTALL_TIME = "TJ_InstallTime";

    void SendAdConversionValue(float totalAdsRevenue);
    void SendIapConversionValue(float totalIapRevenue);
    void SendSubscriptionConversionValue(float totalSubscriptionRevenue);
    void TrySendConversionValue(int conversationValue, const std::string& coarseValue);
    static std::string GetCoarseValue(float costValue);
    void SendConversionValue(int, const std::string&) {}
    static int LoadConversionValue();
    static void SaveConversationValue(int value);
};

}  // namespace publisher
