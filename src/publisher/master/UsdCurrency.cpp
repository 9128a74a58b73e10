/*
 * Downloads a table of exchange rates and converts local prices to dollars with it. Initialize
 * empties the table and starts LoadRates, which asks the mirrors until ParseRate accepts an
 * answer. GetFrom only reads the table, so it never waits for the network. Codes are stored and
 * looked up through the same Lower, so their case does not matter.
 */
#include "publisher/master/UsdCurrency.h"

#include <cmath>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Http.h"
#include "publisher/master/Constants.h"
#include "publisher/master/RoutineHost.h"

namespace publisher {

namespace {

constexpr const char* RatesService = "rates";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

// Nothing is kept from an earlier run.
void UsdCurrency::Initialize() {
    Clear();
    RoutineHost::Run(LoadRates());
}

float UsdCurrency::GetFrom(float value, std::string_view isoCode) {
    const auto found = UsdConversionRate.find(Lower(isoCode));
    return found == UsdConversionRate.end() ? 0 : value * found->second;
}

// Each mirror in turn; a round where none gave a usable document waits and begins again.
Routine UsdCurrency::LoadRates() {
    // The hub is set up in the start's first frame, before the addresses may have been given.
    co_await NextFrame();
    const std::string base = platform::Http::Get().Address(RatesService);
    if (base.empty()) {
        co_return;
    }
    while (!IsLoaded()) {
        for (const char* path : Constants::UsdRatesUris) {
            // Shared with the callback, so a late answer still has a place to land if the routine
            // has been destroyed by then.
            auto answer = std::make_shared<std::optional<platform::HttpAnswer>>();
            platform::Http::Get().Send(
                {"GET", base + path, {{"Accept", "application/json"}}, ""},
                [answer](const platform::HttpAnswer& got) { *answer = got; });
            while (!answer->has_value()) {
                co_await NextFrame();
            }
            if ((*answer)->IsSuccess() && ParseRate((*answer)->Body)) {
                co_return;
            }
            Log::Info("The exchange rates at {} did not come", path);
        }
        co_await RealSeconds(Constants::RetryTime);
    }
}

bool UsdCurrency::ParseRate(std::string_view json) {
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return false;
    }
    const auto usd = document.find("usd");
    if (usd == document.end() || !usd->is_object()) {
        return false;
    }
    std::map<std::string, float> rates;
    for (const auto& [code, rate] : usd->items()) {
        if (!rate.is_number()) {
            continue;
        }
        const double unitsPerDollar = rate.get<double>();
        // With "eur": 0.8 a dollar buys 0.8 euros, so a euro is worth 1 / 0.8 = 1.25 dollars and
        // GetFrom(10, "EUR") gives 12.5.
        const float worth = static_cast<float>(1 / unitsPerDollar);
        // Drops a zero or negative rate, and one so extreme that its inverse overflows a float or
        // rounds to 0.
        if (unitsPerDollar > 0 && std::isfinite(worth) && worth > 0) {
            rates[Lower(code)] = worth;
        }
    }
    if (rates.empty()) {
        return false;
    }
    UsdConversionRate = std::move(rates);
    return true;
}

}  // namespace publisher
