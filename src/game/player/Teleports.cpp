/*
 * Builds box triggers that catch the player where they should not be. SafetyTeleport moves the
 * character itself as soon as it enters, while StuckedTeleport only raises an event and offers the
 * nearest return point to whoever asks.
 */
#include "game/player/Teleports.h"

#include "engine/physics/CharacterBody.h"
#include "game/events/Player.h"

namespace {

Trigger& BuildZone(Object& scene, const char* name, const Bounds& zone) {
    Object& object = scene.AddChild(name, zone.Center());
    object.SetLayer(Layer::Zone);
    // Watches the character's layer alone, so loose objects that fall in set nothing off.
    return object.Attach<Trigger>(Shape::Box(zone.Size()), LayerMask{Layer::Character});
}

}  // namespace

void SafetyTeleport::Build(Object& scene, const Bounds& zone, Vec3 safetyPoint) {
    Trigger& trigger = BuildZone(scene, "SafetyTeleport", zone);
    auto& teleport = trigger.Owner().Attach<SafetyTeleport>();
    teleport._zone = trigger;
    teleport._safetyPoint = safetyPoint;
}

void SafetyTeleport::OnEnable() {
    Listen(_zone->OnEnter, [this](Object& visitor) {
        // The layer doesn't prove that the visitor has a body to move.
        if (auto* character = visitor.Find<CharacterBody>()) {
            character->SetPosition(_safetyPoint);
        }
    });
}

StuckedTeleport& StuckedTeleport::Build(Object& scene, const Bounds& zone,
                                        std::vector<Vec3> teleportPoints,
                                        std::vector<Vec3> transportTeleportPoints) {
    Trigger& trigger = BuildZone(scene, "StuckedTeleport", zone);
    auto& teleport = trigger.Owner().Attach<StuckedTeleport>();
    teleport._zone = trigger;
    teleport._teleportPoints = std::move(teleportPoints);
    teleport._transportTeleportPoints = std::move(transportTeleportPoints);
    return teleport;
}

void StuckedTeleport::OnEnable() {
    Listen(_zone->OnEnter, [] { events::StuckedTeleport::OnPlayerFallsThroughGround.Raise(); });
}

Vec3 StuckedTeleport::Closest(const std::vector<Vec3>& points, Vec3 position) {
    const auto isNearer = [position](Vec3 a, Vec3 b) {
        // Squared lengths sort in the same order as the lengths, without the roots.
        return SquaredLength(a - position) < SquaredLength(b - position);
    };
    // With no points the caller gets its own position back, which also keeps the end iterator from
    // being dereferenced.
    return points.empty() ? position : *std::min_element(points.begin(), points.end(), isNearer);
}
