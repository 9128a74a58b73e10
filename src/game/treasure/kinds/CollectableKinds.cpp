#include "game/treasure/kinds/CollectableKinds.h"

#include "game/treasure/kinds/BatteryCollectable.h"
#include "game/treasure/kinds/CollectableHouseTrash.h"
#include "game/treasure/kinds/CollectableTrash.h"
#include "game/treasure/kinds/CollectableWithText.h"
#include "game/treasure/kinds/RadarCollectable.h"
#include "game/treasure/kinds/StockedCollectables.h"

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
        default:
            return object.Attach<Collectable>(item);
    }
}
