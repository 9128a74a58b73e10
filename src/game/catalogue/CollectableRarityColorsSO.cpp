/*
 * Answers for a rarity's colour, hex string and name from one table, through Find, where the first
 * entry of a rarity wins over later duplicates.
 */
#include "game/catalogue/CollectableRarityColorsSO.h"

#include <fmt/format.h>

#include "engine/assets/Localization.h"

namespace {

const CollectableRarityColors* Find(const std::vector<CollectableRarityColors>& colors,
                                    CollectableRarity rarity) {
    const auto found = std::find_if(colors.begin(), colors.end(),
                                    [rarity](const auto& entry) { return entry.Rarity == rarity; });
    return found == colors.end() ? nullptr : &*found;
}

// Clamps first so that a channel fits two hex digits: 1.2 gives 255, not 306. The cast drops the
// fraction, so 0.5 becomes 127, or 7F.
int Byte(float channel) {
    return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

Color CollectableRarityColorsSO::GetColor(CollectableRarity rarity) const {
    const auto* entry = Find(CollectableRarityColors, rarity);
    return entry ? entry->Color : Colors::White;
}

std::string CollectableRarityColorsSO::GetHEXColor(CollectableRarity rarity) const {
    const Color color = GetColor(rarity);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.R), Byte(color.G), Byte(color.B),
                       Byte(color.A));
}

std::string CollectableRarityColorsSO::GetLocalizedName(CollectableRarity rarity) const {
    // A rarity without a colour entry gets this fixed text, not a localized one.
    if (!Find(CollectableRarityColors, rarity)) {
        return "Default";
    }
    return Localize(fmt::format("Rarity_Name_{}", NameOf(rarity)));
}
