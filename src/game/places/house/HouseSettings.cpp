/*
 * Looks up room prices and the price, icon and name of a decor level, and checks the house
 * settings after they are read from JSON. The level lookups share one clamping helper, so a level
 * beyond a list gives its nearest entry. The AfterRead checks reject settings that lack the models
 * or list entries the house is built from.
 */
#include "game/places/house/HouseSettings.h"

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"

namespace {

// Points into the list itself, so the result holds only while the list is unchanged. With three
// entries, index 5 gives entry 2 and index -1 gives entry 0; an empty list gives null.
template <class T>
const T* ClampedOrNull(const std::vector<T>& list, int index) {
    return list.empty() ? nullptr : &list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

}  // namespace

PriceData HouseRoomSettingsSO::GetPrice(HouseRoomTypes room) const {
    for (const RoomPriceData& entry : RoomsPrices) {
        if (entry.Type == room) {
            return entry.Price;
        }
    }
    return {.Price = 100};
}

// A group already on its top level gets its last price again, so a full group has to be told by
// IsOnMax, not by its price.
PriceData HouseUpgradeSettingsSO::GetPrice(int level) const {
    const PriceData* price = ClampedOrNull(UpgradePrices, level);
    return price ? *price : PriceData();
}

const Model* HouseUpgradeSettingsSO::GetIcon(int level) const {
    const Model* const* icon = ClampedOrNull(Icons, level);
    return icon ? *icon : nullptr;
}

std::string HouseUpgradeSettingsSO::GetName(int level) const {
    const TextKey* name = ClampedOrNull(Names, level);
    return name ? name->Text() : std::string();
}

void HouseUpgradeSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(!UpgradePrices.empty(), "a decor group needs UpgradePrices");
    // Fewer icons or names than prices will pass: the later levels then repeat the last one.
    in.Require(!Icons.empty() && !Names.empty(), "a decor group needs Icons and Names");
}

void HouseDecorPlan::AfterRead(const JsonIn& in) const {
    // Levels counts the prices, so three prices need exactly three pairs of things.
    in.Require(static_cast<int>(Objects.size()) == Settings.Levels(),
               "a decor group needs a worn and a new thing for each level");
    for (const DecorObjectsState& state : Objects) {
        in.Require(state.Close && state.Open, "a level needs a Close and an Open model");
    }
}

void HouseSettings::AfterRead(const JsonIn& in) const {
    in.Require(DoorModel && Interior && RoomDoorModel && TrashBag,
               "the house needs its door, interior, room door and trash bag");
    in.Require(std::ssize(TrashBags) <= GlobalConstants::HouseTrashBagsCount,
               "the house has room for 32 trash bags at most");
}
