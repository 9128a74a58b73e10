#pragma once

#include "game/treasure/Collectable.h"

// A buried chest. Taken, it goes to the first free place of the location's chest zone, never into
// the backpack; while every place is taken it stays where it lies.
class ChestCollectable final : public Collectable {
public:
    using Collectable::Collectable;

    const char* Refusal() const override;
    void Collect() override;
    void BlowCollect() override;

protected:
    void AddToResources() override;
    void OnCollectEvent() override;
};

// A buried key: taken, it counts towards the keys of its rarity.
class ChestKeyCollectable final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void AddToResources() override;
    void OnCollectEvent() override;
};
