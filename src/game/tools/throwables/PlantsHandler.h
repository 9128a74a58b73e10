/*
 * Fits the shared throwable handler to plants, with the Eat interaction in the constructor and an
 * overridden Throw that charges the stock itself before the plant starts its eating sequence.
 */
#pragma once

#include "game/tools/throwables/ThrowableToolHandler.h"

// Plants from the garden in the hand, eaten.
class PlantsHandler final : public ThrowableToolHandler {
public:
    PlantsHandler()
        : ThrowableToolHandler(HandObjectsTypes::Plants, ThrowableType::Plant,
                               InteractionTypes::Eat) {}

    static PlantsHandler& Build(Object& hands);

private:
    void Throw() override;
    ShopConsumableData& GetConsumableData() const override;
    const ConsumableSettingsSO& ModelSettings(int model) const override;
    Throwable& Create(Object& object, int model) override;
};
