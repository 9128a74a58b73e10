/*
 * Advances the saved growth of plants frame by frame and counts down the effects of eaten ones.
 * Update walks the beds of all saved locations: those of its own scene go through GrowHere, which
 * also refreshes their PlantCell objects, and the others change only as data. Growth waits for
 * OnLoadSave, which puts the saved plants into the cells first. The save data is the shared state,
 * and the timers are written straight into it.
 */
#include "game/places/plants/PlantsHolder.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"

namespace raised = events::PlantsHolder;

PlantsHolder& PlantsHolder::Build(Object& spot, SceneNames scene) {
    auto& holder = spot.Attach<PlantsHolder>(scene);
    const int beds = static_cast<int>(Assets::Settings<PlantSettings>().Beds.size());
    for (int cell = 0; cell < beds; ++cell) {
        holder._cells.emplace_back(PlantCell::Build(spot, scene, cell));
    }
    return holder;
}

void PlantsHolder::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PlantsHolder::OnLoadSave);
    Listen(events::PlantsSaveData::OnUpdateGrowSpeed,
           [this](int coefficient) { _growSpeed = coefficient; });
}

void PlantsHolder::OnLoadSave() {
    PlantsSaveData& plants = SaveSystem::Data().Plants;
    PlantSceneSaveData& here = plants.GetSceneData(_scene);
    for (const Ref<PlantCell>& cell : _cells) {
        // The size is tested first, because the saved list may be shorter than the list of beds.
        if (cell->CellNumber() < std::ssize(here.Data) && here.IsCellBusy(cell->CellNumber())) {
            cell->LoadPlant(here.Data[cell->CellNumber()]);
        }
    }
    _growSpeed = plants.GrowSpeedCoefficient;
    // Set last, once the cells hold their plants and the speed is the saved one.
    _isGrowing = true;
}

// A stage ends on the first frame that starts with no time left.
bool PlantsHolder::Grow(PlantCellData& data, float step) {
    if (!data.IsActiveGrowing()) {
        return false;
    }
    // Time overrun is not carried into the next stage: 0.01 left less a step of 0.016 gives
    // -0.006, and the stage ends on the following frame.
    if (data.Timer > 0) {
        data.Timer -= step * static_cast<float>(data.Speed);
        return false;
    }
    data.Upgrade();
    return true;
}

void PlantsHolder::Update() {
    const float delta = Time::Delta();
    // No game time has passed, so growth would not move and the effect events would only repeat
    // the same numbers.
    if (delta == 0) {
        return;
    }
    if (_isGrowing) {
        // Two speeds multiply: the garden's here and the bed's own in Grow. With 2 and 2, a frame
        // of 0.02 seconds takes 0.08 off the timer.
        const float step = delta * static_cast<float>(_growSpeed);
        for (auto& [scene, beds] : SaveSystem::Data().Plants.PlantCells) {
            if (scene == _scene) {
                GrowHere(step);
                continue;
            }
            for (PlantCellData& bed : beds.Data) {
                Grow(bed, step);
            }
        }
    }
    // Takes the plain delta, so a faster garden does not shorten the effects.
    CountDownEffects(delta);
}

// Here the beds show it: a stage that ends sets up the next one's timer, and chimes.
void PlantsHolder::GrowHere(float step) {
    PlantSceneSaveData& here = SaveSystem::Data().Plants.GetSceneData(_scene);
    for (const Ref<PlantCell>& cell : _cells) {
        PlantCellData& bed = ClampedAt(here.Data, cell->CellNumber());
        if (!bed.IsActiveGrowing()) {
            continue;
        }
        if (Grow(bed, step)) {
            // Comes before UpdatePlantState, which then works from the bed with its new stage's
            // timer.
            cell->UpdatePlantTimer(bed);
        }
        cell->UpdatePlantState(bed);
    }
}

void PlantsHolder::CountDownEffects(float delta) {
    std::array<float, EnumCount<PlantTypes>>& timers = SaveSystem::Data().Plants.ConsumedTimers;
    for (int kind = 0; kind < std::ssize(timers); ++kind) {
        // Skips timers that have run out. They stay at or just below zero, so OnEmptyConsumeTimer
        // is raised once for each effect and readers must test for above zero, not for equal to
        // it.
        if (timers[kind] <= 0) {
            continue;
        }
        timers[kind] -= delta;
        const auto type = static_cast<PlantTypes>(kind);
        if (timers[kind] > 0) {
            raised::OnUpdateConsumeTimer.Raise(type, timers[kind]);
        } else {
            raised::OnEmptyConsumeTimer.Raise(type);
        }
    }
}
