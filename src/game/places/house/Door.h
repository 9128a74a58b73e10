#pragma once

#include "engine/physics/Trigger.h"

// A zone across a doorway that tells from which side the player comes into it and to which side
// the player leaves it.
class DoorEnterZone final : public Component {
public:
    // Across its object's doorway; the inside is its object's forward.
    static DoorEnterZone& Build(Object& door, Vec3 size);

    // True when the player came from the outside.
    Event<bool> OnPlayerEnterFromOutside;
    // True when the player left towards the inside.
    Event<bool> OnPlayerExitFromInside;

private:
    void OnEnable() override;
    bool IsNearerInside(const Object& visitor) const;

    Ref<Trigger> _zone;
    Ref<Object> _outsidePoint;
    Ref<Object> _insidePoint;
};

// The front door of the house: it opens by itself as the player comes up to it from either side,
// away from the player, and closes once the player has gone through or turned back.
class Door final : public Component {
public:
    struct Angles {
        float Inside = -100;
        float Outside = 100;
        float Seconds = 0.3f;
    };

    // The leaf hangs on `hinge`, which stands at one side of the doorway.
    static Door& Build(Object& hinge, Object& leaf, DoorEnterZone& zone, const Angles& angles);

    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void OnPlayerEnter(bool fromOutside);
    void OnPlayerExit(bool towardsInside);
    void Open(float angle);

    Ref<Object> _leaf;
    Ref<DoorEnterZone> _zone;
    Angles _angles;
    bool _isOpen = false;
};
