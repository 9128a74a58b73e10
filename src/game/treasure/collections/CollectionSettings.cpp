/*
 * Finds the reward that a location's entry in the list gives for a completed collection.
 */
#include "game/treasure/collections/CollectionSettings.h"

#include "game/common/LocationEntries.h"

int CollectionRewardSettings::GetReward(SceneNames scene) const {
    const auto* entry = EntryOfLocation(Rewards, scene);
    return entry ? entry->Reward : 0;
}
