/*
 * Keeps one shared component on a persistent object and starts the publisher's routines on it.
 */
#include "publisher/master/RoutineHost.h"

#include "engine/scene/World.h"

namespace publisher {

TaskHandle RoutineHost::Run(Routine routine) {
    if (!runner.Get()) {
        runner = World::Get().Persistent().AddChild("RoutineHost").Attach<RoutineHost>();
    }
    // The qualified name reaches the base class's Run; a plain Run would find the static one here
    // and recurse.
    return runner->Component::Run(std::move(routine));
}

void RoutineHost::OnDestroy() {
    if (runner.Get() == this) {
        runner = nullptr;
    }
}

}  // namespace publisher
