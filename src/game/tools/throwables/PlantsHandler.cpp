/*
 * Connects the plant stock, settings and pooled plants to the shared throwable handler, and gives
 * it its own throw step. A throw needs a plant in the hand and the ready flag; it then spends one,
 * starts the eating, lets go and schedules a reload.
 */
#include "game/tools/throwables/PlantsHandler.h"

#include "engine/assets/Assets.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/throwables/ConsumablePlant.h"

namespace {

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

}  // namespace

PlantsHandler& PlantsHandler::Build(Object& hands) {
    return MakeRig<PlantsHandler>(hands, "Plants", Tuning().Plants);
}

// A plant is taken from the stock once, here, before it is eaten.
void PlantsHandler::Throw() {
    if (!_activeThrowable || !_isReadyToThrow) {
        return;
    }
    // Spent up front because the plant raises its throw event about two seconds later, when the
    // eating ends.
    GetConsumableData().Use(_lastActiveModelNumber, 1);
    _activeThrowable->Throw();
    LetGo();
    _reloadRoutine = After(ReloadDelay, [this] { TryToReload(); });
}

ShopConsumableData& PlantsHandler::GetConsumableData() const {
    return SaveSystem::ShopData().Plants;
}

const ConsumableSettingsSO& PlantsHandler::ModelSettings(int model) const {
    return Tuning().Plants[model];
}

Throwable& PlantsHandler::Create(Object& object, int model) {
    return Throwable::Assemble<ConsumablePlant>(object, model, Tuning().Plants[model]);
}
