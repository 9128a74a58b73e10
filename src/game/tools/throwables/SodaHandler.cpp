/*
 * Connects the soda stock, settings and pooled cans to the shared throwable handler, and turns a
 * drink down while stamina is full. The flag for that is set from the save on loading and then
 * from stamina events. An accepted drink opens the can, lets go of it and schedules a reload,
 * leaving the stock untouched here.
 */
#include "game/tools/throwables/SodaHandler.h"

#include "engine/assets/Assets.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/throwables/Soda.h"

namespace {

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

}  // namespace

SodaHandler& SodaHandler::Build(Object& hands) {
    return MakeRig<SodaHandler>(hands, "Soda", Tuning().Sodas);
}

void SodaHandler::OnEnable() {
    ThrowableToolHandler::OnEnable();
    // Full means exactly 1: at 0.99 a can may still be opened.
    Listen(events::StaminaHandler::OnChangeStaminaValue,
           [this](float value) { _isStaminaFull = value == 1; });
}

void SodaHandler::OnFinishLoading(SaveData& data) {
    ThrowableToolHandler::OnFinishLoading(data);
    // Sets the flag from the save, since it starts as true and would block drinking until the
    // first stamina event.
    _isStaminaFull = data.Stamina == 1;
}

void SodaHandler::OnStartAction(InteractionTypes type) {
    if (type != InteractionTypes::Drink || !_isActive) {
        return;
    }
    if (_isStaminaFull) {
        events::SodaHandler::OnCantUseSoda.Raise();
    } else {
        Throw();
    }
}

// The energy's keeper takes the can from the stock when it is opened.
void SodaHandler::Throw() {
    if (!_activeThrowable || !_isReadyToThrow) {
        return;
    }
    _activeThrowable->Throw();
    LetGo();
    _reloadRoutine = AfterReal(ReloadDelay, [this] { TryToReload(); });
}

ShopConsumableData& SodaHandler::GetConsumableData() const {
    return SaveSystem::ShopData().Soda;
}

const ConsumableSettingsSO& SodaHandler::ModelSettings(int model) const {
    return Tuning().Sodas[model];
}

Throwable& SodaHandler::Create(Object& object, int model) {
    return Throwable::Assemble<Soda>(object, model, Tuning().Sodas[model]);
}
