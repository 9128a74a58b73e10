#pragma once

#include "game/common/routines/Steps.h"

class RigidBody;

// Timed routines that move and turn things, in game time.
namespace ZDRLibrary {

Routine DOLocalMove(Object& objectToMove, Vec3 targetPos, float time);
Routine LocalLinearMovement(Object& transform, Vec3 to, float time);
Routine LocalLinearMovementWithDelay(Object& transform, Vec3 to, float time, float delay);
Routine LinearMovement(Object& objectToMove, Vec3 targetPos, float time);
Routine LinearMovementWithDelay(Object& objectToMove, Vec3 targetPos, float time, float delay);
Routine Throw(Object& transform, Vec3 to, float time);
Routine HideDetailWithDelay(Object& detail, float deltaY, float time, float delayTime);
Routine SmoothMovementRelativeToScreenResolution(Object& transform, float screenPercent, float time,
                                                 float delay);

// These ease in and out.
Routine SmoothMovement(Object& transform, Vec3 to, float time);
Routine SmoothMovementDelay(Object& transform, Vec3 to, float time, float delay);
Routine LocalSmoothMovement(Object& transform, Vec3 to, float time);
Routine LocalSmoothMovementWithDelay(Object& transform, Vec3 to, float time, float delay);

// These follow a target that moves.
Routine LinearMovementUpdated(Object& transform, Object& to, Vec3 ofsset, float time);
Routine SmoothMovementUpdated(Object& transform, Object& to, float time);
Routine LookAtUpdated(Object& looker, Object& target, Vec3 offset, float time);

Routine ParabolaMovement(RigidBody& objectToMove, Vec3 startPos, Vec3 targetPos, float height,
                         float time);
Routine ParabolaMovementTransform(Object& objectToMove, Vec3 startPos, Vec3 targetPos, float height,
                                  float time);

Routine lerpByTimeNotLocal(Object& transform, Vec3 targetPos, float time, float accuracy);
Routine smoothMoveByTime(Object& transform, Vec3 targetPos, float time);
// By a share of the remaining way each frame.
Routine smoothMove(Object& transform, Vec3 targetPos, float speed, float accuracy);
Routine SmoothDisableRigidbody(RigidBody& body);

// The shorter way about each axis.
Routine RotateEuler(Object& transform, Vec3 targetRotate, float time);
Routine RotateEulerDelay(Object& transform, Vec3 targetRotate, float time, float delay);
Routine RotateLocalEuler(Object& transform, Vec3 targetRotate, float time);
Routine RotateLocalEulerDelay(Object& transform, Vec3 targetRotate, float time, float delay);

// With the angles taken as a plain vector.
Routine rotateByTime(Object& transform, Vec3 to, float time, float accuracy);
Routine rotateLocalEulerByTime(Object& transform, Vec3 to, float time, float accuracy);
Routine RotateLocalEulerWithDelay(Object& transform, Vec3 to, float time, float accuracy,
                                  float delay);

// Half a turn about the centre.
Routine RotateAroundObject(Object& cameraTransform, Object& centerTransform, float time);
// At `speed` degrees a second, yet ending just `speed` degrees on.
Routine RotateAroundY(Object& transform, float speed, float time);
Routine RotateAroundZ(Object& transform, float speed, float time);
// A whole turn about x.
Routine Rotate(Object& transform, float duration);

}  // namespace ZDRLibrary
