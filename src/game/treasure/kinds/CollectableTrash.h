#pragma once

#include "game/treasure/Collectable.h"

// Rubbish in the ground: never taken by hand, only sucked up by the hoover, and gone by itself a
// while after it comes free.
class CollectableTrash final : public Collectable {
public:
    using Collectable::Collectable;

    bool IsReadyToCollect() const override { return false; }
    void EnablePhysic(bool isLoaded) override;
    void Collect() override {}
    void BlowCollect() override;

protected:
    void DelayedDeactivate() override;
};
