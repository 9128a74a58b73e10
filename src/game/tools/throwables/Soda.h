#pragma once

#include "game/tools/throwables/Throwable.h"

// A soda can: opened at the mouth, drunk, and dropped empty where the player stands.
class Soda final : public Throwable {
public:
    static constexpr float OpenPopOffset = -0.05f;
    static constexpr float OpenPopDuration = 0.1f;
    static constexpr float MoveToDrinkDuration = 1;
    static constexpr float DrinkDuration = 1;

    Soda(int modelNumber, const SodaSettingsSO& config);

    float RestoreValue() const { return _settings.RestoreValue; }

    void Activate() override;
    void Throw() override;

private:
    void Awake() override;
    void Drink();

    const SodaSettingsSO& _settings;
    Ref<ParticleSystem> _openFx;
};
