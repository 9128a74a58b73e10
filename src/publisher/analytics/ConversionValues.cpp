/*
 * Turns running revenue totals into a conversion value by table lookup and, for ad revenue, a
 * coarse grade as well. Each of the three revenue methods looks its total up through Find in its
 * own table and passes the result to TrySendConversionValue, which checks the clock against the
 * stored time of the first attempt. The tables use separate values, up to 50 for ads, 51 to 55 for
 * purchases and 56 to 63 for subscriptions, so a value also tells which kind of revenue earned it.
 */
#include "publisher/analytics/ConversionValues.h"

#include <array>
#include <charconv>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

namespace publisher {

namespace {

constexpr float NoBound = std::numeric_limits<float>::max();

// Values 1 to 30 by cents, 31 to 40 by two cents from 0.32, 41 to 47 by five cents from 0.55, and
// 50 for anything above.
std::array<AttributionConversionValue, 48> MakeAdImpression() {
    // The size is the exact row count, 30 + 10 + 7 + 1. Changing a loop means changing it too: a
    // row left unfilled would keep value 0 with no upper bound.
    std::array<AttributionConversionValue, 48> rows{};
    size_t row = 0;
    for (int value = 1; value <= 30; ++value) {
        rows[row++] = {value, static_cast<float>(value) / 100};
    }
    for (int value = 31; value <= 40; ++value) {
        // Cents are counted as integers and divided once, so no rounding error builds up from row
        // to row. Value 35 gives 32 + 4 * 2 = 40 cents, a bound of 0.40.
        rows[row++] = {value, static_cast<float>(32 + (value - 31) * 2) / 100};
    }
    for (int value = 41; value <= 47; ++value) {
        rows[row++] = {value, static_cast<float>(55 + (value - 41) * 5) / 100};
    }
    rows[row] = {50, NoBound};
    return rows;
}

// Filled by a function that is not constexpr, so static initializers in other files cannot count
// on it being ready.
const std::array<AttributionConversionValue, 48> AdImpressionRows = MakeAdImpression();
constexpr std::array<AttributionConversionValue, 5> IapRevenueRows{
    {{51, 2}, {52, 3}, {53, 6}, {54, 15}, {55, NoBound}}};
constexpr std::array<AttributionConversionValue, 8> SubscriptionRows{
    {{56, 6}, {57, 12}, {58, 18}, {59, 24}, {60, 30}, {61, 36}, {62, 42}, {63, NoBound}}};

std::optional<int64_t> WholeNumber(const std::string& text) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12x", an empty string and a number too large for 64 bits
    // all give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::span<const AttributionConversionValue> AttributionConversionValueData::AdImpression() {
    return AdImpressionRows;
}

std::span<const AttributionConversionValue> AttributionConversionValueData::IapRevenue() {
    return IapRevenueRows;
}

std::span<const AttributionConversionValue> AttributionConversionValueData::Subscription() {
    return SubscriptionRows;
}

int AttributionConversionValueData::Find(std::span<const AttributionConversionValue> table,
                                         float value) {
    // Relies on bounds in ascending order, each inclusive. For purchases, 2 gives 51, 2.5 gives 52
    // and 20 falls through to the unbounded 55.
    for (const AttributionConversionValue& row : table) {
        if (row.usdRange >= value) {
            return row.conversionValueIndex;
        }
    }
    return table.front().conversionValueIndex;
}

void ConversionValues::SendAdConversionValue(float totalAdsRevenue) {
    TrySendConversionValue(
        AttributionConversionValueData::GetAdImpressionByCurrencyValue(totalAdsRevenue),
        GetCoarseValue(totalAdsRevenue));
}

void ConversionValues::SendIapConversionValue(float totalIapRevenue) {
    TrySendConversionValue(AttributionConversionValueData::GetIapRevenueByPrice(totalIapRevenue),
                           "");
}

void ConversionValues::SendSubscriptionConversionValue(float totalSubscriptionRevenue) {
    TrySendConversionValue(
        AttributionConversionValueData::GetSubscription(totalSubscriptionRevenue), "");
}

std::string ConversionValues::GetCoarseValue(float costValue) {
    // Both limits belong to the lower grade: exactly 0.2 is "low" and exactly 0.5 is "medium".
    if (costValue > 0.5f) {
        return "high";
    }
    return costValue <= 0.2f ? "low" : "medium";
}

// Values are held back between a day and two days after the first attempt.
void ConversionValues::TrySendConversionValue(int conversationValue,
                                              const std::string& coarseValue) {
    const int64_t now = Calendar::UnixTime();
    if (!StoredSettings::Has(INSTALL_TIME)) {
        StoredSettings::SetString(INSTALL_TIME, std::to_string(now));
    }
    const std::optional<int64_t> install = WholeNumber(StoredSettings::GetString(INSTALL_TIME));
    // A stored time that cannot be read is replaced by the current one, and this attempt ends
    // without a value.
    if (!install) {
        StoredSettings::SetString(INSTALL_TIME, std::to_string(now));
        return;
    }
    const int64_t interval = int64_t{SEND_INTERVAL_HOURS} * 3600;
    if (now >= *install + interval && now <= *install + 2 * interval) {
        return;
    }
    Log::Info("[TJ] Send conversation value: {} {}", conversationValue, coarseValue);
}

int ConversionValues::LoadConversionValue() {
    // The fallback of -1 lies outside all the tables, so it cannot be mistaken for an earned
    // value.
    return StoredSettings::GetInt(CONVERSATION_VALUE_SAVE_KEY, -1);
}

void ConversionValues::SaveConversationValue(int value) {
    StoredSettings::SetInt(CONVERSATION_VALUE_SAVE_KEY, value);
}

}  // namespace publisher
