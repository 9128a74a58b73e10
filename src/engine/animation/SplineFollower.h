#pragma once

#include "engine/animation/Spline.h"
#include "engine/scene/Component.h"

// Carries its object along a spline at a steady speed.
class SplineFollower final : public Component {
public:
    enum class Towards { Start, End };

    explicit SplineFollower(Towards direction) : _direction(direction) {}

    Event<> OnEndReached;
    // Metres a second.
    float Speed = 1;
    bool IsFollowing = false;

    void SetPath(Spline path) { _path = std::move(path); }
    const Spline& Path() const { return _path; }

    float Fraction() const { return _fraction; }
    void SetFraction(float fraction);
    // The point that many metres further on.
    Vec3 Ahead(float metres) const { return _path.At(FractionAhead(metres)); }

private:
    void Update() override;
    float FractionAhead(float metres) const;

    Spline _path;
    Towards _direction;
    float _fraction = 0;
};
