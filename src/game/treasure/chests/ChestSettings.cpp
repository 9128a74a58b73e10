/*
 * Checks the chest settings once they are read: the reward list, one model per key rarity, and the
 * numbers, where waits may be zero but the scale may not.
 */
#include "game/treasure/chests/ChestSettings.h"

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"

void ChestSettings::AfterRead(const JsonIn& in) const {
    in.Require(RewardList != nullptr, "the chests need a RewardList");
    in.Require(Models.size() == GlobalConstants::ChestTypesCount,
               "the chests need a model for each rarity that has keys");
    in.Require(Scale > 0 && DelayBetweenSpawn >= 0 && DelayToOpenSignal >= 0,
               "the chests need a size and waits that are not negative");
}
