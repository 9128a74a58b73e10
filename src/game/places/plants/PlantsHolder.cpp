#include "game/places/plants/PlantsHolder.h"

#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"

void PlantsHolder::Update() {
    const float delta = Time::Delta();
    if (delta == 0) {
        return;
    }
    std::array<float, EnumCount<PlantTypes>>& timers = SaveSystem::Data().Plants.ConsumedTimers;
    for (int kind = 0; kind < std::ssize(timers); ++kind) {
        if (timers[kind] <= 0) {
            continue;
        }
        timers[kind] -= delta;
        const auto type = static_cast<PlantTypes>(kind);
        if (timers[kind] > 0) {
            events::PlantsHolder::OnUpdateConsumeTimer.Raise(type, timers[kind]);
        } else {
            events::PlantsHolder::OnEmptyConsumeTimer.Raise(type);
        }
    }
}
