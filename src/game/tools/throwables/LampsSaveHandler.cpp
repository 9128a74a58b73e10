/*
 * Tracks the placed lamps of one scene between loading and saving. Throw events add a lamp,
 * collect and destroy events remove it, and a finished load rebuilds lamps from that scene's
 * records. When a save is prepared, the list is pruned and written back.
 */
#include "game/tools/throwables/LampsSaveHandler.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"

void LampsSaveHandler::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &LampsSaveHandler::OnFinishLoading);
    Listen(events::SaveSystem::OnPrepareToSave, &LampsSaveHandler::OnPrepareToSave);
    Listen(events::Lamp::OnThrowLamp, &LampsSaveHandler::AddLamp);
    Listen(events::LampCollectable::OnCollectLamp, &LampsSaveHandler::RemoveLamp);
    Listen(events::LampCollectable::OnDestroyLamp, &LampsSaveHandler::RemoveLamp);
}

// A stored lamp of a model that no longer exists is left out, not guessed at.
void LampsSaveHandler::OnFinishLoading(SaveData& data) {
    const int models = std::ssize(Assets::Settings<ThrowablesSettings>().Lamps);
    const std::vector<LampSaveStruct> stored = data.Lamps.GetSceneLamps(_scene);
    for (const LampSaveStruct& record : stored) {
        // With 4 models, 0 to 3 pass and 4 is skipped; this must come before Take, which indexes
        // the settings with the number.
        if (record.ModelNumber < 0 || record.ModelNumber >= models) {
            Log::Warning("A stored lamp of model {} is skipped", record.ModelNumber);
            continue;
        }
        Lamp& lamp = Lamp::Take(record.ModelNumber);
        lamp.Owner().SetPosition(record.Position.ToVector3());
        lamp.Owner().SetEuler(record.Rotation.ToVector3());
        lamp.Load(record.ColorNumber);
        // Load raises no throw event, so the lamp is added to the list by hand.
        AddLamp(lamp);
    }
}

void LampsSaveHandler::OnPrepareToSave() {
    // Without a game controller the stored records stay as they are, instead of being replaced by
    // the current list.
    if (!GameController::Instance()) {
        return;
    }
    // Empty references must go before the loop below, which uses each one unchecked.
    std::erase_if(_lamps, [](const Ref<Lamp>& lamp) { return !lamp || !lamp->IsPlaced(); });
    std::vector<LampSaveStruct> records;
    for (const Ref<Lamp>& lamp : _lamps) {
        records.push_back({LightVector3(lamp->Owner().Position()),
                           LightVector3(lamp->Owner().Euler()), lamp->ModelNumber(),
                           lamp->ColorNumber()});
    }
    SaveSystem::Data().Lamps.UpdateData(_scene, std::move(records));
}

void LampsSaveHandler::AddLamp(Lamp& lamp) {
    // A lamp listed twice would be saved as two records and come back as two lamps.
    if (std::find(_lamps.begin(), _lamps.end(), Ref<Lamp>(lamp)) == _lamps.end()) {
        _lamps.emplace_back(lamp);
    }
}

void LampsSaveHandler::RemoveLamp(Lamp& lamp) {
    std::erase(_lamps, Ref<Lamp>(lamp));
}
