/*
 * Keeps a fixed row of chest places for each location and a count of keys for each rarity. The
 * constructor makes the rows, and adding or clearing a chest works only on a row that exists.
 * Every accepted change of keys goes through AddKey, which also tells the listeners.
 */
#include "game/records/ChestsSaveData.h"

#include "game/events/Foundation.h"

ChestsSaveData::ChestsSaveData() {
    for (int location = 0; location < GlobalConstants::LocationsCount; ++location) {
        GetChestsData(location);
    }
}

int ChestsSaveData::ChestAmount(SceneNames scene) const {
    const Row row = ValueOr(ChestCells, static_cast<int>(scene));
    return static_cast<int>(
        std::count_if(row.begin(), row.end(), [](const ChestCell& cell) { return !cell.IsFree; }));
}

void ChestsSaveData::AddChest(CollectableRarity type, SceneNames scene) {
    const auto row = ChestCells.find(static_cast<int>(scene));
    if (row == ChestCells.end()) {
        return;
    }
    // The chest takes the first free place, so a cleared place in the middle is filled again
    // before later ones. In a full row the chest is dropped without notice.
    for (ChestCell& cell : row->second) {
        if (cell.IsFree) {
            cell = {false, type};
            return;
        }
    }
}

void ChestsSaveData::ClearChest(int chestNumber, SceneNames scene) {
    const auto row = ChestCells.find(static_cast<int>(scene));
    if (row != ChestCells.end() && chestNumber >= 0 &&
        chestNumber < GlobalConstants::ChestMaxCount) {
        row->second[chestNumber] = {};
    }
}

void ChestsSaveData::AddKey(CollectableRarity type, int amount) {
    if (IndexOf(type) < Keys.size()) {
        // Using a key at a count of 0 leaves 0, and the event is raised all the same.
        Keys[IndexOf(type)] = std::max(SaturatingAdd(GetKeyCount(type), amount), 0);
        events::ChestsSaveData::OnUpdateKeysCount.Raise(Keys);
    }
}

bool ChestsSaveData::HasAnyKeys() const {
    return std::any_of(Keys.begin(), Keys.end(), [](int count) { return count > 0; });
}
