#pragma once

#include "game/treasure/Collectable.h"

// A drill battery: taken by hand it flies into the view, and the drill's charge fills as it
// arrives.
class BatteryCollectable final : public Collectable {
public:
    using Collectable::Collectable;

    void Collect() override;
    void BlowCollect() override;

protected:
    void CollectAnimation() override;

private:
    // What the hand and the hoover share: nothing is carried or paid for it.
    void TakeAway();
};
