#pragma once

#include "game/places/house/HingeDoor.h"
#include "game/places/house/HouseDecorUpgradeStation.h"
#include "game/treasure/Collectable.h"

// The inside of the house, made as the player walks in and taken away as the player leaves: its
// rooms and their doors, the decor of each room, and the trash bags lying about.
class HouseDecorHandler final : public Component {
public:
    // Below the house, in its space.
    static HouseDecorHandler& Build(Object& house);

    // Brings the rooms, the bags and the decor to what the record says.
    void Load();
    // Into the record: which bags are gone. Before each save, and as the player leaves.
    void PrepareToSave();

private:
    void OnEnable() override;
    void OnCollectHouseTrash(Collectable& bag);
    int NumberOf(const Collectable& bag) const;

    std::vector<Ref<Collectable>> _trashBags;
    std::vector<Ref<HouseDecorUpgradeStation>> _decorStations;
};
