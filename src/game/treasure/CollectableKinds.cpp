/*
 * Picks the component a find gets from its definition's type, and for a gift box also from the
 * gift settings held under its name.
 */
#include "engine/assets/Assets.h"
#include "game/treasure/Collectable.h"
#include "game/treasure/containers/CollectableGift.h"
#include "game/treasure/containers/CollectablePiggy.h"
#include "game/treasure/containers/CollectableSafe.h"

namespace {

Collectable& AttachGift(Object& object, const CollectableSO& item) {
    switch (Assets::Settings<ContainersSettings>().Gift(item.Name).Kind) {
        case GiftKinds::Ad:
            return object.Attach<AD_CollectableGift>(item);
        case GiftKinds::Rewarded:
            return object.Attach<RV_CollectableGift>(item);
        case GiftKinds::Plain:
            // Breaking out lets the return below serve plain gifts and also any value that no case
            // names.
            break;
    }
    return object.Attach<CollectableGift>(item);
}

}  // namespace

Collectable& Collectable::AttachKind(Object& object, const CollectableSO& item) {
    switch (item.Type) {
        case CollectableTypes::GiftBox:
            return AttachGift(object, item);
        case CollectableTypes::Piggy:
            return object.Attach<CollectablePiggy>(item);
        case CollectableTypes::Safe:
            return object.Attach<CollectableSafe>(item);
        // Types with no case of their own here, such as Bone and Trash, share the base component.
        default:
            return object.Attach<Collectable>(item);
    }
}
