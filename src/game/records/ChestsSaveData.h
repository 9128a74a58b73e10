#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/common/TreasureTypes.h"
#include "game/records/Basics.h"

// One place in a location's chest zone.
struct ChestCell {
    bool IsFree = true;
    CollectableRarity Type = CollectableRarity::Default;

    void AfterRead(const JsonIn&) { Type = std::min(Type, CollectableRarity::Epic); }
};
FIELDS(ChestCell, IsFree, Type);

// The chests that wait to be opened, and the keys. There are no legendary keys.
struct ChestsSaveData {
    using Row = std::array<ChestCell, GlobalConstants::ChestMaxCount>;

    // By the location's number.
    std::map<int, Row> ChestCells;
    std::array<int, GlobalConstants::ChestTypesCount> Keys{};
    // Of chests and keys together.
    int SpawnedCount = 0;

    ChestsSaveData();

    // Makes the row when there is none; the other operations leave such a location alone.
    Row& GetChestsData(int location) { return ChestCells[location]; }
    int ChestAmount(SceneNames scene) const;
    void AddChest(CollectableRarity type, SceneNames scene);
    void ClearChest(int chestNumber, SceneNames scene);

    void AddKey(CollectableRarity type, int amount);
    void UseKey(CollectableRarity type) { AddKey(type, -1); }
    int GetKeyCount(CollectableRarity type) const {
        return IndexOf(type) < Keys.size() ? Keys[IndexOf(type)] : 0;
    }
    bool HasKey(CollectableRarity type) const { return GetKeyCount(type) > 0; }
    bool HasAnyKeys() const;

    void AfterRead(const JsonIn&) { KeepAtLeastZero(Keys); }
};
FIELDS(ChestsSaveData, ChestCells, Keys, SpawnedCount);
