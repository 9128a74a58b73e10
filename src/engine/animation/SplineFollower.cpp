/*
 * Moves a fraction along the path each tick and stops when it reaches the end it is heading for.
 */
#include "engine/animation/SplineFollower.h"

void SplineFollower::SetFraction(float fraction) {
    _fraction = Clamp01(fraction);
    Owner().SetPosition(_path.At(_fraction));
}

float SplineFollower::FractionAhead(float metres) const {
    // Two metres on a path of 10 are 0.2. A path with no length counts as passed at once. The sum
    // may leave 0 to 1, and the callers' use of it clamps it.
    const float share = _path.Length() > 0 ? metres / _path.Length() : 1;
    return _direction == Towards::End ? _fraction + share : _fraction - share;
}

void SplineFollower::Update() {
    if (!IsFollowing) {
        return;
    }
    SetFraction(FractionAhead(Speed * Time::Delta()));
    // An exact comparison works because clamping yields exactly 0 or 1.
    if (_fraction == (_direction == Towards::End ? 1 : 0)) {
        // Cleared before the event, so that a handler can set it again for another run.
        IsFollowing = false;
        OnEndReached.Raise();
    }
}
