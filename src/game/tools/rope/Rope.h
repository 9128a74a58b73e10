#pragma once

#include "engine/animation/Spline.h"
#include "engine/physics/PathCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/terrain/Ground.h"

// The two colours of a rope's strands.
struct RopeMaterial {
    Color Strand;
    Color Stripe;
};
FIELDS(RopeMaterial, Strand, Stripe);

// The rope as it hangs in the world, led round the corners of the hole: what is seen, and what the
// gaze can meet.
class Rope final : public Component {
public:
    // `winch` is where the rope is wound up, below its first point.
    static Rope& Build(Object& scene, Ground& ground, Vec3 winch);

    // The two fixed points, then where the player's feet have been.
    void SetPoints(const std::vector<Vec3>& points);
    void SetMaterial(const RopeMaterial& material);

    // From someone's feet to the nearest place on the rope, up along it, and under the crane to
    // `landing`, where the spline starts.
    Spline WayOut(Vec3 feet, Vec3 landing) const;

    const GroundField& Field() const { return _ground->Field(); }
    PathCollider& GetCollider() const { return *_splineCollider; }

private:
    Vec3 HangingPointAt(Vec3 feet) const;
    void LayLegs(const std::vector<Vec3>& points);
    void RebuildCollider();
    void RebuildMesh();

    Ref<Ground> _ground;
    Ref<MeshRenderer> _splineMesh;
    Ref<MeshRenderer> _ropeBaseMesh;
    Ref<PathCollider> _splineCollider;
    Ref<Object> _handle;
    RopeMaterial _material;
    Vec3 _winch{0};
    std::vector<Vec3> _points;
    // For each of the points, the way to it from the one before.
    std::vector<std::vector<Vec3>> _legs;
    Spline _spline;
};
