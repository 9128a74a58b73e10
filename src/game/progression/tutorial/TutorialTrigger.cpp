/*
 * Builds a box zone that watches the character layer and raises an event with its own step when a
 * part of the player enters. A flag follows entry and exit, so that a step which begins with the
 * player already inside can find that out without waiting for a new entry.
 */
#include "game/progression/tutorial/TutorialTrigger.h"

#include "game/events/Progression.h"
#include "game/player/PlayerManager.h"

TutorialTrigger& TutorialTrigger::Build(Object& parent, TutorialStates state, Vec3 at, Vec3 size) {
    Object& object = parent.AddChild("TutorialTrigger" + std::string(NameOf(state)), at);
    object.SetLayer(Layer::Zone);
    auto& trigger = object.Attach<TutorialTrigger>();
    trigger._zone = object.Attach<Trigger>(Shape::Box(size), LayerMask{Layer::Character});
    trigger._state = state;
    return trigger;
}

void TutorialTrigger::OnEnable() {
    Listen(_zone->OnEnter, [this](Object& visitor) {
        if (PlayerManager::IsPartOfPlayer(visitor)) {
            // Set before the event is raised, so that a listener which asks HasPlayerInside
            // already gets the new answer.
            _hasPlayerInside = true;
            events::TutorialTrigger::OnTutorialCollision.Raise(*this, _state);
        }
    });
    Listen(_zone->OnExit, [this](Object& visitor) {
        if (PlayerManager::IsPartOfPlayer(visitor)) {
            _hasPlayerInside = false;
        }
    });
}
