#pragma once

#include <vector>

#include "engine/physics/Trigger.h"

// A zone that puts a player who strays into it back at a safe place.
class SafetyTeleport final : public Component {
public:
    static void Build(Object& scene, const Bounds& zone, Vec3 safetyPoint);

private:
    void OnEnable() override;

    Ref<Trigger> _zone;
    Vec3 _safetyPoint{0};
};

// A zone that reports a player who has fallen through the ground, and knows places to return to.
class StuckedTeleport final : public Component {
public:
    static StuckedTeleport& Build(Object& scene, const Bounds& zone,
                                  std::vector<Vec3> teleportPoints,
                                  std::vector<Vec3> transportTeleportPoints);

    // Of equally near points, the earlier.
    Vec3 GetClosestPoint(Vec3 position) const { return Closest(_teleportPoints, position); }
    Vec3 GetClosestTransportPoint(Vec3 position) const {
        return Closest(_transportTeleportPoints, position);
    }

private:
    static Vec3 Closest(const std::vector<Vec3>& points, Vec3 position);

    void OnEnable() override;

    Ref<Trigger> _zone;
    std::vector<Vec3> _teleportPoints;
    std::vector<Vec3> _transportTeleportPoints;
};
