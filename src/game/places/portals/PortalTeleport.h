#pragma once

#include "engine/physics/CharacterBody.h"
#include "engine/physics/Trigger.h"
#include "game/common/WorldTypes.h"
#include "game/tools/throwables/Throwable.h"

// The way through one end of a portal pair. Whoever crosses its plane from the front comes out at
// the other end, and so does a thrown thing that has not been through a portal yet.
class PortalTeleport final : public Component {
public:
    static constexpr float Cooldown = 1;

    PortalTeleport(PortalTypes type, Trigger& collider, Object& backPlane, CharacterBody& player,
                   float dotLimit)
        : _type(type),
          _collider(collider),
          _backPlane(backPlane),
          _player(player),
          _dotLimit(dotLimit) {}

    PortalTypes Type() const { return _type; }
    void SetReceiver(Object& receiver) { _receiver = receiver; }

private:
    void OnEnable() override;
    void Update() override;

    // Along the front of the portal, from its plane.
    float DistanceAhead(Vec3 point) const;
    // The degrees by which what goes through turns.
    float Turn() const;
    Vec3 Exit(Vec3 point, float turn) const;
    void TeleportPlayer();
    void TeleportThrowables();
    void TryToCarry(Throwable& thrown);
    void SwitchOff();

    PortalTypes _type;
    Ref<Trigger> _collider;
    Ref<Object> _backPlane;
    Ref<CharacterBody> _player;
    Ref<Object> _receiver;
    float _dotLimit;
    bool _playerIsOverlapping = false;
    std::vector<Ref<Throwable>> _throwables;
};
