#pragma once

#include "game/common/WorldTypes.h"
#include "game/foundation/SingletonBehaviour.h"

class Collectable;
class Throwable;

// Hears what the player does, keeps the lifetime counters of depth, bombs, lamps, portals and
// scans (it is their one writer), and tells the game services of each achievement earned.
class AchievementRules final : public SingletonBehaviourDontDestroy<AchievementRules> {
public:
    static void Build(Object& scene);

private:
    void OnEnable() override;
    static void OnCollect(const Collectable& item);
    static void OnPlayerHeight(float y);
    static void OnFootStep(float y);
    static void OnExitMiniGame(MiniGames kind);
    static void OnThrow(const Throwable& item);
};
