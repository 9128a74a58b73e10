#pragma once

#include "game/treasure/Collectable.h"

// Attaches to a find's object the component of its definition's kind.
Collectable& AttachCollectableOfKind(Object& object, const CollectableSO& item);
