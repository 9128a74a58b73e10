#pragma once

#include "game/treasure/Collectable.h"

// A bag of rubbish from the house: carried off like a find, and counted by the house as cleared.
class CollectableHouseTrash final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void OnCollectEvent() override;
};
