#pragma once

#include "game/treasure/Collectable.h"

// Finds that go to a stock of their own rather than into the backpack: a grown plant, a seed and
// a soda can.

// A vegetable off a harvested bed, added to the plants that can be eaten.
class PlantCollectable final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void AddToResources() override;
};

// A seed, added to the seeds of its kind of plant.
class PlantSeedCollectable final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void AddToResources() override;
};

// A full can of soda, added to the drinks in stock.
class SodaCollectable final : public Collectable {
public:
    using Collectable::Collectable;

protected:
    void AddToResources() override;
};
