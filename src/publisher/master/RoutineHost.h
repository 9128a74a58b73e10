#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace publisher {

// Runs the publisher's timed routines on an object of its own that outlives every scene.
class RoutineHost final : public Component {
public:
    // Makes the host on first use.
    static TaskHandle Run(Routine routine);

private:
    void OnDestroy() override;

    static inline Ref<RoutineHost> runner;
};

}  // namespace publisher
