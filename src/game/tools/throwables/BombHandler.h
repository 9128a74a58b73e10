/*
 * Adapts the shared throwable handler to bombs through its overrides, and adds a launcher and a
 * delay of its own for rockets.
 */
#pragma once

#include "game/tools/throwables/ThrowableToolHandler.h"

// Bombs in the hand; a rocket is fired from the launcher instead of thrown.
class BombHandler final : public ThrowableToolHandler {
public:
    // Counted from the rocket's spawn; firing is allowed once it has passed.
    static constexpr float RocketReadyDelay = 0.5f;

    BombHandler()
        : ThrowableToolHandler(HandObjectsTypes::Bomb, ThrowableType::Bomb,
                               InteractionTypes::Throw) {}

    static BombHandler& Build(Object& hands);

    bool IsLauncherShown() const { return _rocketLauncher->IsActiveSelf(); }

private:
    void CleanThrowable() override;
    void Throw() override;
    void SpawnThrowable() override;
    ShopConsumableData& GetConsumableData() const override;
    const ConsumableSettingsSO& ModelSettings(int model) const override;
    Throwable& Create(Object& object, int model) override;
    bool IsRocket(int model) const;

    Ref<Object> _rocketLauncher;
    Ref<Animator> _rocketLauncherAnimator;
    // Kept so that putting the rocket away can cancel the pending delay.
    TaskHandle _rocketReady;
};
