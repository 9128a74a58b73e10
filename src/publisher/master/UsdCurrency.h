#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace publisher {

// What one unit of each currency is worth in dollars, fetched once a run from the first of the
// rates service's mirrors that answers, and asked again every half minute until one does.
class UsdCurrency {
public:
    static void Initialize();
    // The value in dollars; 0 for a currency without a rate, as before the rates have come.
    static float GetFrom(float value, std::string_view isoCode);
    static bool IsLoaded() { return !UsdConversionRate.empty(); }
    static Routine LoadRates();
    // Fills the table from a document that maps "usd" to the units a dollar buys. False, and the
    // table untouched, for a document of another shape or without one usable rate.
    static bool ParseRate(std::string_view json);
    static void Clear() { UsdConversionRate.clear(); }

private:
    static inline std::map<std::string, float> UsdConversionRate;
};

}  // namespace publisher
