#pragma once

#include <vector>

#include "engine/physics/Shape.h"

// Moves an upright capsule among the ground and the solid colliders around it, for one tick.
// It takes short steps and is pushed clear after each, so it slides along whatever it meets.
class CapsuleMover {
public:
    // Surfaces whose normal points up at least this much can be stood on: slopes up to 60 degrees.
    static constexpr float LeastFloorNormal = 0.5f;

    struct Outcome {
        Vec3 Position{0};
        bool HasFloor = false;
        // The normals of the walls and ceilings it was pushed from.
        std::vector<Vec3> Walls;
    };

    // `reach` is how far from `position` it may be moved. Against the ground the capsule has
    // `groundRadius`, against colliders its own.
    CapsuleMover(const Shape& capsule, float groundRadius, Vec3 position, float reach);

    Outcome Move(Vec3 from, Vec3 displacement) const;

private:
    struct Triangle {
        Vec3 A;
        Vec3 B;
        Vec3 C;
        Vec3 Center;
        // How far its furthest corner is from its centre.
        float Reach;
    };

    // Everything the capsule overlaps there, each as a plane to be pushed out of.
    void FindContacts(Vec3 position) const;
    // Returns how deep it still is in something.
    float PushClear(Outcome& outcome, bool standsOnFloors) const;
    float DeepestContact() const;

    Shape _capsule;
    float _groundRadius;
    std::vector<Triangle> _triangles;
    std::vector<PlacedShape> _obstacles;
    // Kept between calls so that a tick allocates nothing once it is warm.
    mutable std::vector<Penetration> _contacts;
};
