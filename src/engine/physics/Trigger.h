#pragma once

#include "engine/physics/Collider.h"

// A zone that reports the colliders of some layers as they come into it and leave it.
class Trigger final : public Collider {
public:
    Trigger(Shape shape, LayerMask senses) : Collider(shape, Kind::Passable), _senses(senses) {}

    Event<Object&> OnEnter;
    // Also for one that was switched off inside the zone.
    Event<Object&> OnExit;

    Trigger* AsTrigger() override { return this; }

private:
    friend class Physics;

    void OnDisable() override;
    void Sense();

    LayerMask _senses;
    std::vector<Ref<Collider>> _inside;
};
