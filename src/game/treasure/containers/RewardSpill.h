#pragma once

#include <vector>

#include "game/treasure/Collectable.h"
#include "game/treasure/containers/ContainerSettings.h"

// Throws out a container's reward set the way every container does: each find grows from small,
// ready to be picked up at once, and is pushed up and towards the player.
class RewardSpill {
public:
    // All of the set at once, from the container's object. Nothing without a generator.
    static std::vector<Collectable*> Spill(Component& container, const ChestRewardSO& set,
                                           const SpillSettings& settings);
    // One find, at a point, pushed along `direction` at `speed`.
    static Collectable* SpillOne(const CollectableSO& item, Vec3 at, Vec3 direction, float speed,
                                 bool grows);
    // Up, and as far towards the player as the settings say.
    static Vec3 DirectionFrom(Vec3 at, Vec2 towards);
    // A burst that goes up from the point; nothing for no effect.
    static void PlayEffect(const ParticleEffect* effect, Vec3 at);
};
