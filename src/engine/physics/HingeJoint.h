#pragma once

#include "engine/physics/RigidBody.h"

class btHingeConstraint;

// Hangs the object's `RigidBody` on an upright hinge through the object's origin, like a door.
class HingeJoint final : public Component {
public:
    // The limits are degrees of yaw from where it stands when it is enabled.
    HingeJoint(RigidBody& body, Vec2 limits);
    ~HingeJoint() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    RigidBody& _body;
    Vec2 _limits;
    std::unique_ptr<btHingeConstraint> _hinge;
};
