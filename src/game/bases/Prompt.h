#pragma once

#include <optional>
#include <string>

#include "engine/assets/Localization.h"
#include "game/catalogue/PriceData.h"
#include "game/common/Amounts.h"
#include "game/common/PlayerTypes.h"

// What something in view offers: the action of the interaction button, and what the cursor says.
struct Prompt {
    InteractionTypes Action = InteractionTypes::Empty;
    CursorIconTypes Icon = CursorIconTypes::Active;
    // Without one, the cursor is left as it is.
    std::optional<std::string> CursorText;
    // On the button: a price, or the sign of an ad and a line on what it gives.
    std::optional<std::string> PriceText;
    std::optional<std::string> AdText;
};

inline std::string PriceTextOf(int amount) {
    return Amounts::Money(amount);
}

// Money as above, gems by name.
inline std::string PriceTextOf(const PriceData& price) {
    return price.CurrencyType == ResourceTypes::HardCurrency
               ? Amounts::Gems(price.Price) + " " + Localize("Shop_Category_HardCurrency")
               : PriceTextOf(price.Price);
}
