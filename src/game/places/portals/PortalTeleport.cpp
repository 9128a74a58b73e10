/*
 * Carries the player and thrown things from one end of a portal pair to the other. The trigger's
 * enter and exit events keep track of who is in the zone, and Update moves those whose distance
 * ahead of the plane falls below the limit. The player's passage raises an event that rests both
 * ends; a thrown thing's passage does not.
 */
#include "game/places/portals/PortalTeleport.h"

#include "engine/core/Log.h"
#include "game/events/Places.h"

void PortalTeleport::OnEnable() {
    Listen(_collider->OnEnter, [this](Object& visitor) {
        if (visitor.Find<CharacterBody>() == _player.Get()) {
            _playerIsOverlapping = true;
        } else if (Throwable* thrown = visitor.Find<Throwable>()) {
            _throwables.emplace_back(*thrown);
        }
    });
    // A fast throw may cross the plane and leave the zone within one step.
    Listen(_collider->OnExit, [this](Object& visitor) {
        if (visitor.Find<CharacterBody>() == _player.Get()) {
            _playerIsOverlapping = false;
        }
        // This comes before the erase below, as it is the last chance to carry a thing that Update
        // has not yet seen past the plane.
        if (Throwable* thrown = visitor.Find<Throwable>()) {
            TryToCarry(*thrown);
        }
        std::erase_if(_throwables, [&](const Ref<Throwable>& thrown) {
            return !thrown || &thrown->Owner() == &visitor;
        });
    });
    // Both ends rest for a moment, so that whoever arrives is not sent straight back.
    Listen(events::PortalTeleport::OnUsePortalTeleport, [this] {
        SwitchOff();
        After(Cooldown, [this] {
            _collider->SetEnabled(true);
            _backPlane->SetActive(true);
        });
    });
}

void PortalTeleport::SwitchOff() {
    _collider->SetEnabled(false);
    _backPlane->SetActive(false);
    _playerIsOverlapping = false;
    _throwables.clear();
}

void PortalTeleport::Update() {
    if (!_receiver || !_collider->IsLive()) {
        return;
    }
    TeleportThrowables();
    if (_playerIsOverlapping && DistanceAhead(_player->Position()) < _dotLimit) {
        TeleportPlayer();
    }
}

float PortalTeleport::DistanceAhead(Vec3 point) const {
    return glm::dot(point - Owner().Position(), Owner().Forward());
}

// Ends that face apart, as a pair is set up, let it through unturned.
float PortalTeleport::Turn() const {
    // The absolute value is there because a quaternion and its negative are the same rotation, and
    // the cap keeps rounding above 1 from making acos return NaN. Ends half a circle apart give
    // cosine 0, so 180 - 2 * 90 = 0; ends facing the same way give 180.
    const float cosine =
        std::min(std::abs(glm::dot(Owner().Rotation(), _receiver->Rotation())), 1.0f);
    return 180 - 2 * glm::degrees(std::acos(cosine));
}

Vec3 PortalTeleport::Exit(Vec3 point, float turn) const {
    // The offset from this end is kept, only turned, so height and sideways place carry over.
    return _receiver->Position() + AroundAxis(Axis::Up, turn) * (point - Owner().Position());
}

void PortalTeleport::TeleportPlayer() {
    const float turn = Turn();
    const Vec3 exit = Exit(_player->Position(), turn);
    _player->AddYawInput(turn);
    _player->SetPosition(exit);
    _playerIsOverlapping = false;
    Log::Info("Through the {} portal to ({}, {}, {})", NameOf(_type), exit.x, exit.y, exit.z);
    events::PortalTeleport::OnUsePortalTeleport.Raise(_type);
}

void PortalTeleport::TeleportThrowables() {
    // Walks over a copy, because the exit handler erases from _throwables and an erase during the
    // loop would break its iterators.
    for (const Ref<Throwable>& thrown : std::vector(_throwables)) {
        if (thrown) {
            TryToCarry(*thrown);
        }
    }
}

void PortalTeleport::TryToCarry(Throwable& thrown) {
    Object& item = thrown.Owner();
    if (!_receiver || !thrown.IsThrowed() || thrown.IsUseTeleport() ||
        DistanceAhead(item.Position()) >= _dotLimit) {
        return;
    }
    // The turn and the new place are both worked out from where this end and the item stand before
    // the move.
    const float turn = Turn();
    item.SetRotation(AroundAxis(Axis::Up, turn) * item.Rotation());
    item.SetPosition(Exit(item.Position(), turn));
    thrown.OnTeleport();
}
