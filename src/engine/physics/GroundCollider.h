#pragma once

#include "engine/physics/Physics.h"
#include "engine/terrain/Ground.h"

class btCollisionObject;
class TerrainShape;

// Makes the `Ground` carry bodies and stop rays.
class GroundCollider final : public Rostered<GroundCollider> {
public:
    // A ray reports this component's object for earth, and `bedrock` for what cannot be dug.
    GroundCollider(Ground& ground, Object& bedrock);
    ~GroundCollider() override;

    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void WakeBodies(const Bounds& dug);

    Ground& _ground;
    Ref<Object> _bedrock;
    std::unique_ptr<TerrainShape> _shape;
    std::unique_ptr<btCollisionObject> _body;
};
