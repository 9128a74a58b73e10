/*
 * Fits the shared throwable handler to lamps: the constructor fixes the hand object, the throwable
 * kind and the interaction, and the overrides supply the stock, settings and pooled object.
 */
#pragma once

#include "game/tools/throwables/ThrowableToolHandler.h"

// Lamps in the hand.
class LampHandler final : public ThrowableToolHandler {
public:
    LampHandler()
        : ThrowableToolHandler(HandObjectsTypes::Lamp, ThrowableType::Lamp,
                               InteractionTypes::Throw) {}

    static LampHandler& Build(Object& hands);

private:
    ShopConsumableData& GetConsumableData() const override;
    const ConsumableSettingsSO& ModelSettings(int model) const override;
    Throwable& Create(Object& object, int model) override;
};
