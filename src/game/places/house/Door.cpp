/*
 * Turns a player's passage through a doorway into door movement and events. DoorEnterZone compares
 * the player's distance to a point on either side and reports the side on entering and on leaving;
 * Door listens, swings the leaf away from the player, and swings it back on exit. _isOpen keeps a
 * repeated entry or exit from starting the same turn twice.
 */
#include "game/places/house/Door.h"

#include "engine/animation/Tween.h"
#include "game/events/Places.h"
#include "game/foundation/Roles.h"
#include "game/player/PlayerManager.h"

namespace raised = events::Door;

DoorEnterZone& DoorEnterZone::Build(Object& door, Vec3 size) {
    Object& object = door.AddChild("DoorEnterZone");
    object.SetLayer(Layer::Zone);
    auto& zone = object.Attach<DoorEnterZone>();
    zone._zone =
        object.Attach<Trigger>(Shape::Box(size, {0, size.y / 2, 0}), LayerMask{Layer::Character});
    // The two points lie on the zone's faces: a depth of 2 puts them at -1 and 1 along the door's
    // forward axis.
    zone._outsidePoint = object.AddChild("OutsidePoint", {0, 0, -size.z / 2});
    zone._insidePoint = object.AddChild("InsidePoint", {0, 0, size.z / 2});
    return zone;
}

void DoorEnterZone::OnEnable() {
    // The door takes no notice of the player while the first lesson runs.
    Listen(_zone->OnEnter, [this](Object& visitor) {
        if (PlayerManager::IsPartOfPlayer(visitor) && !TutorialStatus::IsRunning()) {
            OnPlayerEnterFromOutside.Raise(!IsNearerInside(visitor));
        }
    });
    Listen(_zone->OnExit, [this](Object& visitor) {
        if (PlayerManager::IsPartOfPlayer(visitor) && !TutorialStatus::IsRunning()) {
            OnPlayerExitFromInside.Raise(IsNearerInside(visitor));
        }
    });
}

bool DoorEnterZone::IsNearerInside(const Object& visitor) const {
    const Vec3 at = visitor.Position();
    // Squared lengths are enough for a comparison. A visitor exactly midway counts as outside,
    // since the test is strict.
    return SquaredLength(at - _insidePoint->Position()) <
           SquaredLength(at - _outsidePoint->Position());
}

Door& Door::Build(Object& hinge, Object& leaf, DoorEnterZone& zone, const Angles& angles) {
    auto& door = hinge.Attach<Door>();
    door._leaf = leaf;
    door._zone = zone;
    door._angles = angles;
    return door;
}

void Door::OnEnable() {
    Listen(_zone->OnPlayerEnterFromOutside, &Door::OnPlayerEnter);
    Listen(_zone->OnPlayerExitFromInside, &Door::OnPlayerExit);
}

void Door::OnPlayerEnter(bool fromOutside) {
    if (fromOutside) {
        // This event goes out before Open checks _isOpen, so listeners hear of each reported
        // entry, even through a door that is already open.
        raised::OnPlayerStartsOpenDoorFromOutside.Raise();
        Open(_angles.Inside);
    } else {
        raised::OnPlayerStartsOpenDoorFromInside.Raise();
        Open(_angles.Outside);
    }
}

void Door::Open(float angle) {
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    // A closing turn may still be running, and two turns must not pull at the same leaf.
    Tween::Kill(*_leaf);
    Tween::LocalRotate(*this, *_leaf, {0, angle, 0}, _angles.Seconds);
}

void Door::OnPlayerExit(bool towardsInside) {
    // The door can be shut here if the player came in during the first lesson, when entries go
    // unreported, and left after it ended.
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    Tween::Kill(*_leaf);
    // The closed events wait for the end of the turn, and the side is the one the player left
    // towards when it began.
    Tween::LocalRotate(*this, *_leaf, {0, 0, 0}, _angles.Seconds).Then([towardsInside] {
        if (towardsInside) {
            raised::OnDoorClosedAndPlayerInside.Raise();
        } else {
            raised::OnDoorClosedAndPlayerOutside.Raise();
        }
    });
}
