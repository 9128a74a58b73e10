/*
 * Moves and turns objects by writing positions or angles each frame through the `steps` routines.
 * The private helpers hold the motions behind the public functions, such as chasing a moving
 * target, turning by the shorter way or by plain angles, and spinning. Functions with a delay wrap
 * their motion in `Delayed`, so its start is read after the wait.
 */
#include "game/common/routines/Movement.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Screen.h"
#include "game/common/MathParabola.h"

using namespace steps;

namespace {

// The start is fixed at the first step but the end is read anew each frame, so a target that moves
// bends the path: from 0, halfway to a target at 10 is 5, and at three quarters, with the target
// now at 20, it is 15.
Routine Chase(Property<Vec3> position, Ref<Object> target, Vec3 offset, Pace pace) {
    const Vec3 start = position.Target ? position.Get() : Vec3(0);
    co_await Progress(position.Target, pace, [&](float ratio) {
        // With the target gone, the writes stop but the routine still runs out its time.
        if (target) {
            position.Set(Lerp(start, target->Position() + offset, ratio));
        }
    });
}

Routine Raise(Ref<Object> detail, float deltaY, float time) {
    if (!detail) {
        co_return;
    }
    // With the collider off and the body kinematic, contacts and forces do not disturb the written
    // positions. Neither is put back afterwards.
    if (auto* collider = detail->Find<Collider>()) {
        collider->SetEnabled(false);
    }
    if (auto* body = detail->Find<RigidBody>()) {
        body->SetKinematic(true);
    }
    co_await ChangeExactly(PositionOf(*detail), detail->Position() + Axis::Up * deltaY,
                           Linear(time));
}

Routine TurnShortestWay(Property<Vec3> euler, Vec3 to, float time) {
    if (!euler.Target) {
        co_return;
    }
    const Vec3 from = euler.Get();
    // From 350 to 10 degrees gives a turn of 20, so the angle runs to 370 instead of back through
    // 340 degrees.
    const Vec3 turn{DeltaDegrees(from.x, to.x), DeltaDegrees(from.y, to.y),
                    DeltaDegrees(from.z, to.z)};
    co_await Change(euler, from + turn, Through(time));
}

Routine TurnUntilNear(Property<Vec3> euler, Vec3 to, float time, float accuracy) {
    return Change(euler, to, Linear(time), [=](float ratio) {
        // Nearness is measured on raw angles, so 359 and -1 count as 360 apart. The ratio limit
        // ends the turn when the angles read back never come near `to`.
        return glm::distance(euler.Get(), to) > accuracy && ratio < 0.999f;
    });
}

Routine Spin(Property<float> angle, float speed, float time) {
    const float start = angle.Target ? angle.Get() : 0;
    co_await Progress(angle.Target, Linear(time),
                      [&](float) { angle.Set(angle.Get() + speed * Time::Delta()); });
    // The steps add up to about `speed * time`, but this write sets the end: speed 90 for 2
    // seconds turns some 180 degrees and then lands 90 from the start.
    co_await Write(angle, start + speed);
}

Routine Tumble(Property<Vec3> euler, float duration) {
    const Vec3 start = euler.Target ? euler.Get() : Vec3(0);
    co_await Change(euler, start + Vec3(360, 0, 0), Linear(duration));
}

Routine SetFree(RigidBody& body, bool isFree) {
    return Do(body, [&body, isFree] {
        body.SetKinematic(!isFree);
        body.SetUsesGravity(isFree);
    });
}

}  // namespace

namespace ZDRLibrary {

Routine DOLocalMove(Object& objectToMove, Vec3 targetPos, float time) {
    return ChangeExactly(LocalPositionOf(objectToMove), targetPos, Linear(time));
}

Routine LocalLinearMovement(Object& transform, Vec3 to, float time) {
    return Change(LocalPositionOf(transform), to, Linear(time));
}

Routine LocalLinearMovementWithDelay(Object& transform, Vec3 to, float time, float delay) {
    return Delayed(delay, LocalLinearMovement(transform, to, time));
}

Routine LinearMovement(Object& objectToMove, Vec3 targetPos, float time) {
    return ChangeExactly(PositionOf(objectToMove), targetPos, Linear(time));
}

Routine LinearMovementWithDelay(Object& objectToMove, Vec3 targetPos, float time, float delay) {
    return Delayed(delay, LinearMovement(objectToMove, targetPos, time));
}

Routine Throw(Object& transform, Vec3 to, float time) {
    return Change(PositionOf(transform), to, Linear(time));
}

Routine HideDetailWithDelay(Object& detail, float deltaY, float time, float delayTime) {
    return Delayed(delayTime, Raise(detail, deltaY, time));
}

Routine SmoothMovementRelativeToScreenResolution(Object& transform, float screenPercent, float time,
                                                 float delay) {
    const float height = ui::Screen::Get().Size().y;
    // `screenPercent` is a share of the height counted from the bottom edge, with the local origin
    // taken as mid-screen: 0.25 of a height of 1920 gives 480 - 960 = -480. The height is read at
    // the call, before the delay.
    const float to = screenPercent * height - std::trunc(height / 2);
    // Only y changes, at an even pace; x and z are read again for each write.
    return Delayed(delay, Change(Part(LocalPositionOf(transform), 1), to, Through(time)));
}

Routine SmoothMovement(Object& transform, Vec3 to, float time) {
    return Change(PositionOf(transform), to, Smooth(time));
}

Routine SmoothMovementDelay(Object& transform, Vec3 to, float time, float delay) {
    return Delayed(delay, SmoothMovement(transform, to, time));
}

Routine LocalSmoothMovement(Object& transform, Vec3 to, float time) {
    return Change(LocalPositionOf(transform), to, Smooth(time));
}

Routine LocalSmoothMovementWithDelay(Object& transform, Vec3 to, float time, float delay) {
    return Delayed(delay, LocalSmoothMovement(transform, to, time));
}

Routine LinearMovementUpdated(Object& transform, Object& to, Vec3 ofsset, float time) {
    return Chase(PositionOf(transform), to, ofsset, Linear(time));
}

Routine SmoothMovementUpdated(Object& transform, Object& to, float time) {
    return Chase(PositionOf(transform), to, Vec3(0), Smooth(time));
}

Routine LookAtUpdated(Object& looker, Object& target, Vec3 offset, float time) {
    return Progress(looker, Linear(time), [&looker, seen = Ref(target), offset](float) {
        if (seen) {
            looker.LookAt(seen->Position() + offset);
        }
    });
}

Routine ParabolaMovement(RigidBody& objectToMove, Vec3 startPos, Vec3 targetPos, float height,
                         float time) {
    Routine flight =
        ParabolaMovementTransform(objectToMove.Owner(), startPos, targetPos, height, time);
    // The body must be kinematic before the flight, or physics would fight the written positions.
    // Afterwards it is freed whatever its state was before; if the routine is dropped in flight,
    // it stays kinematic.
    return Sequence(SetFree(objectToMove, false),
                    Sequence(std::move(flight), SetFree(objectToMove, true)));
}

Routine ParabolaMovementTransform(Object& objectToMove, Vec3 startPos, Vec3 targetPos, float height,
                                  float time) {
    const auto place = [=, &objectToMove](float ratio) {
        objectToMove.SetPosition(MathParabola::Parabola(startPos, targetPos, height, ratio));
    };
    // The last ratio can pass 1: a flight of 1 second at 0.4 seconds a frame gives 0.4, 0.8 and
    // 1.2. The write then sets the object on `targetPos`.
    return Sequence(Progress(objectToMove, Linear(time), place),
                    Write(PositionOf(objectToMove), targetPos));
}

Routine lerpByTimeNotLocal(Object& transform, Vec3 targetPos, float time, float accuracy) {
    return Approach(PositionOf(transform), targetPos, time, accuracy);
}

Routine smoothMoveByTime(Object& transform, Vec3 targetPos, float time) {
    return Change(
        LocalPositionOf(transform), targetPos, Linear(time), [&transform, targetPos](float ratio) {
            return SquaredLength(transform.LocalPosition() - targetPos) >= 1e-10f && ratio < 1;
        });
}

// `speed` is not scaled by frame time, so more frames a second mean a quicker move. With 0.5, a
// distance of 8 goes to 4, 2, 1; an accuracy of 1 stops it there, with no final snap.
Routine smoothMove(Object& transform, Vec3 targetPos, float speed, float accuracy) {
    return CloseIn(LocalPositionOf(transform), targetPos, speed, accuracy);
}

// Damps for 100 frames, after which about 0.6% of the velocity is left (0.95 to the power of 100).
// The body is not made kinematic.
Routine SmoothDisableRigidbody(RigidBody& body) {
    return EachFrame(body, [&body, framesLeft = 100]() mutable {
        body.SetVelocity(body.Velocity() * 0.95f);
        body.SetAngularVelocity(body.AngularVelocity() * 0.95f);
        return --framesLeft > 0;
    });
}

Routine RotateEuler(Object& transform, Vec3 targetRotate, float time) {
    return TurnShortestWay(EulerOf(transform), targetRotate, time);
}

Routine RotateEulerDelay(Object& transform, Vec3 targetRotate, float time, float delay) {
    return Delayed(delay, RotateEuler(transform, targetRotate, time));
}

Routine RotateLocalEuler(Object& transform, Vec3 targetRotate, float time) {
    return TurnShortestWay(LocalEulerOf(transform), targetRotate, time);
}

Routine RotateLocalEulerDelay(Object& transform, Vec3 targetRotate, float time, float delay) {
    return Delayed(delay, RotateLocalEuler(transform, targetRotate, time));
}

Routine rotateByTime(Object& transform, Vec3 to, float time, float accuracy) {
    return TurnUntilNear(EulerOf(transform), to, time, accuracy);
}

Routine rotateLocalEulerByTime(Object& transform, Vec3 to, float time, float accuracy) {
    return TurnUntilNear(LocalEulerOf(transform), to, time, accuracy);
}

// Unlike `RotateLocalEulerDelay`, this goes by plain angles and may take the long way round.
Routine RotateLocalEulerWithDelay(Object& transform, Vec3 to, float time, float accuracy,
                                  float delay) {
    return Delayed(delay, rotateLocalEulerByTime(transform, to, time, accuracy));
}

Routine RotateAroundObject(Object& cameraTransform, Object& centerTransform, float time) {
    return Progress(
        cameraTransform, Through(time),
        [&cameraTransform, center = Ref(centerTransform), time](float) {
            if (center) {
                // A frame of 0.02 seconds in a turn of 2 seconds gives 1.8 degrees. With a time of
                // 0, the single update makes the whole half turn and the division by zero is
                // avoided.
                const Quat turn = AroundAxis(Axis::Up, time > 0 ? 180 * Time::Delta() / time : 180);
                cameraTransform.SetPosition(
                    center->Position() + turn * (cameraTransform.Position() - center->Position()));
                cameraTransform.SetRotation(turn * cameraTransform.Rotation());
            }
        });
}

Routine RotateAroundY(Object& transform, float speed, float time) {
    return Spin(Part(LocalEulerOf(transform), 1), speed, time);
}

Routine RotateAroundZ(Object& transform, float speed, float time) {
    return Spin(Part(LocalEulerOf(transform), 2), speed, time);
}

Routine Rotate(Object& transform, float duration) {
    return Tumble(EulerOf(transform), duration);
}

}  // namespace ZDRLibrary
