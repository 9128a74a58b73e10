/*
 * Looks up gift box settings by key and checks the loaded container settings against the
 * catalogue, so that the containers can use lists, models and lock numbers without testing them
 * again.
 */
#include "game/treasure/containers/ContainerSettings.h"

#include "engine/assets/Assets.h"

const GiftBoxSettings& ContainersSettings::Gift(const std::string& key) const {
    // A missing key throws std::out_of_range; the first loop of AfterRead requires an entry for
    // each gift box in the catalogue.
    return Gifts.at(key);
}

// Every gift box has its numbers, and every box that is drawn from has something to draw.
void ContainersSettings::AfterRead(const JsonIn& in) const {
    for (const CollectableSO* item : Assets::All<CollectableSO>()) {
        in.Require(item->Type != CollectableTypes::GiftBox || Gifts.contains(item->Name),
                   "the gift box \"" + item->Name + "\" has no entry in Gifts");
    }
    in.Require(Piggy.RewardList != nullptr && !Piggy.Shards.empty(),
               "the piggy bank needs a RewardList and Shards");
    in.Require(Safe.RewardList && Safe.DialModel && !Safe.Lock.TickSounds.empty(),
               "the safe needs a RewardList, a DialModel and TickSounds");
    // Keeps GenerateAngles from redrawing forever: with an offset of 3 the distance must stay
    // below 177, and the default 45 does.
    in.Require(Safe.Lock.LockCount > 0 && Safe.Lock.AngleOffset >= 0 &&
                   Safe.Lock.MinDistanceBetweenAngles < 180 - Safe.Lock.AngleOffset,
               "the safe's lock needs numbers that can be drawn");
    // The order matters: the pointer is tested before its name is read, and contains before at,
    // which would throw.
    in.Require(RadarGift && Gifts.contains(RadarGift->Name) &&
                   Gifts.at(RadarGift->Name).Kind == GiftKinds::Radar,
               "RadarGift must be a gift box of the Radar kind");
    // The reverse of the first loop: a key that names no gift box, such as a misspelt one, is
    // reported too.
    for (const auto& [key, gift] : Gifts) {
        const CollectableSO* item = Assets::Find<CollectableSO>(key);
        in.Require(item && item->Type == CollectableTypes::GiftBox,
                   "\"" + key + "\" in Gifts is no gift box");
        in.Require(gift.RewardList != nullptr, "the gift box \"" + key + "\" needs a RewardList");
        in.Require(gift.Kind != GiftKinds::Rewarded || gift.FirstTimeRewardList != nullptr,
                   "the rewarded gift box \"" + key + "\" needs a FirstTimeRewardList");
    }
}
