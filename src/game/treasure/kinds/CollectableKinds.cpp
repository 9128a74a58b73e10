/*
 * Chooses the component class for a find from its definition. The type decides first; gift boxes
 * take a second step, where their kind comes from the containers' settings. Each path attaches one
 * component and returns it as a plain Collectable, so the caller need not know which class it got.
 */
#include "game/treasure/kinds/CollectableKinds.h"

#include "engine/assets/Assets.h"
#include "game/treasure/chests/ChestCollectables.h"
#include "game/treasure/containers/CollectableGift.h"
#include "game/treasure/containers/CollectablePiggy.h"
#include "game/treasure/containers/CollectableSafe.h"
#include "game/treasure/kinds/BatteryCollectable.h"
#include "game/treasure/kinds/CollectableBone.h"
#include "game/treasure/kinds/CollectableHouseTrash.h"
#include "game/treasure/kinds/CollectableTrash.h"
#include "game/treasure/kinds/CollectableWithText.h"
#include "game/treasure/kinds/RadarCollectable.h"
#include "game/treasure/kinds/StockedCollectables.h"

namespace {

Collectable& AttachGift(Object& object, const CollectableSO& item) {
    // The kind is looked up by the item's name, so renaming a gift box means changing its entry in
    // the settings too.
    switch (Assets::Settings<ContainersSettings>().Gift(item.Name).Kind) {
        case GiftKinds::Ad:
            return object.Attach<AD_CollectableGift>(item);
        case GiftKinds::Rewarded:
            return object.Attach<RV_CollectableGift>(item);
        case GiftKinds::Radar:
            return object.Attach<Radar_CollectableGift>(item);
        case GiftKinds::Plain:
            // Leaves the switch for the plain gift below, which also serves as the return for a
            // value outside the enum.
            break;
    }
    return object.Attach<CollectableGift>(item);
}

}  // namespace

Collectable& AttachCollectableOfKind(Object& object, const CollectableSO& item) {
    using enum CollectableTypes;
    switch (item.Type) {
        case Battery:
            return object.Attach<BatteryCollectable>(item);
        case HouseTrash:
            return object.Attach<CollectableHouseTrash>(item);
        case Trash:
            return object.Attach<CollectableTrash>(item);
        case SignWithText:
            return object.Attach<CollectableWithText>(item);
        case Radar:
            return object.Attach<RadarCollectable>(item);
        case Plant:
            return object.Attach<PlantCollectable>(item);
        case PlantSeed:
            return object.Attach<PlantSeedCollectable>(item);
        case Soda:
            return object.Attach<SodaCollectable>(item);
        case GiftBox:
            return AttachGift(object, item);
        case Piggy:
            return object.Attach<CollectablePiggy>(item);
        case Safe:
            return object.Attach<CollectableSafe>(item);
        case Bone:
            return object.Attach<CollectableBone>(item);
        case Chest:
            return object.Attach<ChestCollectable>(item);
        case Key:
            return object.Attach<ChestKeyCollectable>(item);
        // Types with no class of their own, such as HardCurrency, behave as ordinary finds. A new
        // type that needs its own behaviour must get a case above, or it ends up here without any
        // error.
        default:
            return object.Attach<Collectable>(item);
    }
}
