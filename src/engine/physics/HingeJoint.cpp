#include "engine/physics/HingeJoint.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/Physics.h"

HingeJoint::HingeJoint(RigidBody& body, Vec2 limits) : _body(body), _limits(limits) {}

HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() {
    _body._collider.PlaceBody();
    // A hinge turns about the z of its frame, and counts the world's turn against the body.
    const btTransform frame = ToBullet(-_body._collider.GetShape().Center, FromEuler({-90, 0, 0}));
    const btTransform worldFrame = _body.Body().getCenterOfMassTransform() * frame;
    _hinge = std::make_unique<btHingeConstraint>(_body.Body(), frame);
    _hinge->setFrames(frame, worldFrame);
    _hinge->setLimit(_limits.x * DegreesToRadians, _limits.y * DegreesToRadians);
    Physics::Get().Simulation().addConstraint(_hinge.get());
}

void HingeJoint::OnDisable() {
    Physics::Get().Simulation().removeConstraint(_hinge.get());
    _hinge.reset();
}
