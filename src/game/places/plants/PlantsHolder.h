#pragma once

#include "engine/scene/Component.h"

// Counts down the effect of each kind of eaten plant, in game time, and tells the readers of each
// effect how much is left.
class PlantsHolder final : public Component {
private:
    void Update() override;
};
