/*
 * Checks the side finds' settings once they are read, because the generators use the first gift
 * box, the ground gift and the gems without testing for null.
 */
#include "game/treasure/generators/SideGeneratorsSettings.h"

#include "engine/assets/JsonIn.h"

void SideGeneratorsSettings::AfterRead(const JsonIn& in) const {
    const auto isGift = [](const CollectableSO* item) {
        return item && item->Type == CollectableTypes::GiftBox;
    };
    // The empty list needs its own test, as all_of holds for it.
    in.Require(!GiftBoxes.empty() && std::all_of(GiftBoxes.begin(), GiftBoxes.end(), isGift),
               "GiftBoxes needs at least one gift box, and only gift boxes");
    in.Require(isGift(GroundGift), "GroundGift must be a gift box");
    in.Require(HardCurrency && HardCurrency->Type == CollectableTypes::HardCurrency,
               "HardCurrency must be a find of that type");
}
