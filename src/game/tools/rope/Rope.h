#pragma once

#include "engine/animation/SplineFollower.h"
#include "engine/physics/PathCollider.h"
#include "engine/render/MeshRenderer.h"

// The two colours of a rope's strands.
struct RopeMaterial {
    Color Strand;
    Color Stripe;
};
FIELDS(RopeMaterial, Strand, Stripe);

// The rope as it hangs in the world: what is seen, what the gaze can meet, and what is ridden.
class Rope final : public Component {
public:
    // `winch` is where the rope is wound up, below its first point.
    static Rope& Build(Object& scene, Vec3 winch);

    // The two fixed points, then where the player's feet have been.
    void SetPoints(const std::vector<Vec3>& points);
    void SetMaterial(const RopeMaterial& material);

    PathCollider& GetCollider() const { return *_splineCollider; }
    SplineFollower& Follower() const { return *_splineFollower; }

private:
    void RebuildMesh();

    Ref<MeshRenderer> _splineMesh;
    Ref<MeshRenderer> _ropeBaseMesh;
    Ref<PathCollider> _splineCollider;
    Ref<SplineFollower> _splineFollower;
    RopeMaterial _material;
    Vec3 _winch{0};
    std::vector<Vec3> _base;
};
