#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/records/SaveData.h"
#include "game/treasure/chests/Chest.h"

// The chest zone of the yard: eight places where the chests that the player has picked up stand
// until they are opened. It is rebuilt from the record at every load, each chest with a newly
// drawn set; an opened chest goes once it has closed, and its place takes the next chest at once.
class ChestHolder final : public SingletonBehaviour<ChestHolder> {
public:
    static ChestHolder& Build(Object& zone, SceneNames scene);

    // The chest standing at a place, if any.
    Chest* ChestAt(int number) const { return _chests[number].Get(); }

private:
    void OnEnable() override;
    void UpdateChestList(ChestsSaveData& data);
    void OnCompleteOpenChest(CollectableRarity, int number);
    void Release(int number);

    SceneNames _scene = SceneNames::Game;
    const ChestSettings& _settings = Assets::Settings<ChestSettings>();
    Ref<Object> _chestZoneBorder;
    std::array<Ref<Object>, GlobalConstants::ChestMaxCount> _chestPoints;
    std::array<Ref<Chest>, GlobalConstants::ChestMaxCount> _chests;
};
