/*
 * Stores the items lying in each location, the chance counters, and the album of items found. Item
 * lists are read and written by location through two shared helpers, which also deal with the
 * single list of older saves. The album keeps each item number once, in the order of finding, and
 * checks this again after a load.
 */
#pragma once

#include <utility>

#include "game/records/Basics.h"

// An item that lies in a location, buried or free.
struct CollectableSaveData {
    LightVector3 Pos;
    LightVector3 Rot;
    // Its place in the item list.
    int Number = 0;
    bool IsActive = false;
    bool IsReadyToCollect = false;
};
FIELDS(CollectableSaveData, Pos, Rot, Number, IsActive, IsReadyToCollect);

// The items of every location, and the counters by which rare ones grow more likely.
struct CollectablesSaveData {
    // The single list of older saves. It is read in place of the first location's list while that
    // one is empty, and the first UpdateData for any location empties it.
    std::vector<CollectableSaveData> Collectables;
    PerLocation<std::vector<CollectableSaveData>> LocationCollectables =
        ForEach<SceneNames, std::vector<CollectableSaveData>>();
    int ChestChanceCounter = 0;
    int GiftChanceCounter = 0;
    int TrashChanceCounter = 0;
    int PiggyChanceCounter = 0;
    int SafeChanceCounter = 0;
    int ChestKeyChanceCounter = 0;
    int SodaChanceCounter = 0;
    int OpenRVGiftBox = 0;
    int PlantSeedChanceCounter = 0;

    // Not const, because looking up a location without a list adds an empty one. The result refers
    // to a list held here, so it shows different contents after the next UpdateData.
    const std::vector<CollectableSaveData>& GetSceneCollectables(SceneNames scene) {
        return ListOfLocation(LocationCollectables, Collectables, scene);
    }

    // The older list moves to the first location before the new one is stored. Saving another
    // location first therefore loses nothing, and saving the first location replaces what was just
    // moved.
    void UpdateData(SceneNames scene, std::vector<CollectableSaveData> items) {
        StoreListOfLocation(LocationCollectables, Collectables, scene, std::move(items));
    }
};
FIELDS(CollectablesSaveData, Collectables, LocationCollectables, ChestChanceCounter,
       GiftChanceCounter, TrashChanceCounter, PiggyChanceCounter, SafeChanceCounter,
       ChestKeyChanceCounter, SodaChanceCounter, OpenRVGiftBox, PlantSeedChanceCounter);

// The items entered in the album, by their numbers.
struct CollectablesAlbumSaveData {
    std::vector<int> Collected;
    PerLocation<bool> RewardReceived = ForEach<SceneNames, bool>();

    bool Contains(int number) const {
        return std::find(Collected.begin(), Collected.end(), number) != Collected.end();
    }

    void Add(int number) {
        if (!Contains(number)) {
            Collected.push_back(number);
        }
    }

    bool IsRewardReceived(SceneNames scene) const { return ValueOr(RewardReceived, scene); }
    void ReceiveReward(SceneNames scene) { RewardReceived[scene] = true; }

    // The list is emptied and filled again through Add, which drops repeats, while negative
    // numbers are skipped: 4, -1, 4, 7 becomes 4, 7.
    void AfterRead(const JsonIn&) {
        for (const int number : std::exchange(Collected, {})) {
            if (number >= 0) {
                Add(number);
            }
        }
    }
};
FIELDS(CollectablesAlbumSaveData, Collected, RewardReceived);
