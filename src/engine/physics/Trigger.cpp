/*
 * Compares what overlaps the zone now with what did at the last sensing, and raises exits before
 * entries.
 */
#include "engine/physics/Trigger.h"

#include "engine/physics/Physics.h"

void Trigger::OnDisable() {
    Collider::OnDisable();
    // Forgotten without raising `OnExit`; whatever is there after enabling counts as new.
    _inside.clear();
}

void Trigger::Sense() {
    std::vector<Collider*> touching = Physics::Overlap(Placed(), _senses);
    std::erase(touching, this);
    const std::vector<Ref<Collider>> before =
        std::exchange(_inside, {touching.begin(), touching.end()});
    for (const Ref<Collider>& collider : before) {
        // This also strikes out those that stayed, leaving only newcomers in `touching`.
        const bool isStillInside = std::erase(touching, collider.Get()) > 0;
        if (collider && !isStillInside) {
            OnExit.Raise(collider->Owner());
        }
    }
    for (Collider* newcomer : touching) {
        OnEnter.Raise(newcomer->Owner());
    }
}
