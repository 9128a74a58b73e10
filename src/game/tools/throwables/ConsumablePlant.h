#pragma once

#include "game/tools/throwables/Throwable.h"

// A plant from the garden, eaten at the mouth: its kind's effect runs longer.
class ConsumablePlant final : public Throwable {
public:
    static constexpr float MoveToEatDuration = 1;
    static constexpr float EatDuration = 1;

    ConsumablePlant(int modelNumber, const PlantModelSettings& config);

    const PlantConsumableSettingsSO& PlantConfig() const { return _settings.Effect(); }

    void Throw() override;

private:
    void Eat();

    const PlantModelSettings& _settings;
};
