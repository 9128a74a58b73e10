#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

class btDiscreteDynamicsWorld;
class Collider;
class Object;

struct RayHit {
    Object* Target = nullptr;
    Vec3 Point{0};
    Vec3 Normal{0, 1, 0};
    float Distance = 0;
};

// Moves the rigid bodies, and answers what a ray or a shape touches.
class Physics : public Service<Physics> {
public:
    static constexpr float Gravity = 9.81f;

    Physics();
    ~Physics();

    // The nearest hit. A ray that starts in the ground hits it; one in a collider does not.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length,
                                         LayerMask layers);
    // The colliders that touch the shape. The ground is not among them: ask its field.
    static std::vector<Collider*> Overlap(const PlacedShape& shape, LayerMask layers);

    // Takes as many fixed steps as fit into the game time that has passed.
    void Advance(float seconds);

    btDiscreteDynamicsWorld& Simulation();

private:
    struct Backend;

    void Step(float seconds);
    void ReportTouches();

    std::unique_ptr<Backend> _backend;
    float _unsimulated = 0;
};
