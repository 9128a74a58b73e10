/*
 * Fits the shared throwable handler to soda and adds one piece of state, the full-stamina flag,
 * which loading and stamina events write and the drink action reads.
 */
#pragma once

#include "game/tools/throwables/ThrowableToolHandler.h"

// Soda in the hand: drunk, and refused while the energy is full.
class SodaHandler final : public ThrowableToolHandler {
public:
    SodaHandler()
        : ThrowableToolHandler(HandObjectsTypes::Soda, ThrowableType::Soda,
                               InteractionTypes::Drink) {}

    static SodaHandler& Build(Object& hands);

private:
    void OnEnable() override;
    void OnFinishLoading(SaveData& data) override;
    void OnStartAction(InteractionTypes type) override;
    void Throw() override;
    ShopConsumableData& GetConsumableData() const override;
    const ConsumableSettingsSO& ModelSettings(int model) const override;
    Throwable& Create(Object& object, int model) override;

    // True at first, so a drink is refused until a load or a stamina event reports a lower value.
    bool _isStaminaFull = true;
};
