/*
 * Follows the ordinary collect event with one that hands over the bag itself.
 */
#include "game/treasure/kinds/CollectableHouseTrash.h"

#include "game/events/Treasure.h"

void CollectableHouseTrash::OnCollectEvent() {
    Collectable::OnCollectEvent();
    events::CollectableHouseTrash::OnCollectHouseTrash.Raise(*this);
}
