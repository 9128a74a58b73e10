#pragma once

#include "engine/physics/Trigger.h"
#include "game/common/ProgressTypes.h"

// A zone that tells the tutorial that the player has arrived where a step leads.
class TutorialTrigger final : public Component {
public:
    static TutorialTrigger& Build(Object& parent, TutorialStates state, Vec3 at, Vec3 size);

    // A player who was already standing in it when its step came.
    bool HasPlayerInside(TutorialStates state) const { return _state == state && _hasPlayerInside; }

private:
    void OnEnable() override;

    Ref<Trigger> _zone;
    TutorialStates _state = TutorialStates::GoToDigZone;
    bool _hasPlayerInside = false;
};
