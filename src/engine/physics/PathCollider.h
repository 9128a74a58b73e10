#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Roster.h"

// A thick line through points in the world, which only rays can meet.
class PathCollider final : public Rostered<PathCollider> {
public:
    explicit PathCollider(float radius) : _radius(radius) {}

    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length) const;

private:
    float _radius;
    std::vector<Vec3> _points;
};
