#pragma once

#include <array>

namespace publisher {

struct Constants {
    static constexpr const char* IapRevenueEventName = "revenue";
    // Seconds of real time between two rounds of the mirrors.
    static constexpr float RetryTime = 30;
    // Two copies of the dollar's exchange rates, asked in this order, on the rates service.
    static constexpr std::array<const char*, 2> UsdRatesUris{
        "/mirror-1/v1/currencies/usd.json",
        "/mirror-2/v1/currencies/usd.json",
    };
};

}  // namespace publisher
