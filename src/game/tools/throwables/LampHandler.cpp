#include "game/tools/throwables/LampHandler.h"

#include "engine/assets/Assets.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/throwables/Lamp.h"

LampHandler& LampHandler::Build(Object& hands) {
    return MakeRig<LampHandler>(hands, "Lamps", Assets::Settings<ThrowablesSettings>().Lamps);
}

ShopConsumableData& LampHandler::GetConsumableData() const {
    return SaveSystem::ShopData().Lamps;
}

// The same pool key as `Lamp::Take`, so that the hand and a load share the lamps.
const ConsumableSettingsSO& LampHandler::ModelSettings(int model) const {
    return Assets::Settings<ThrowablesSettings>().Lamps[model];
}

Throwable& LampHandler::Create(Object& object, int model) {
    return Throwable::Assemble<Lamp>(object, model,
                                     Assets::Settings<ThrowablesSettings>().Lamps[model]);
}
