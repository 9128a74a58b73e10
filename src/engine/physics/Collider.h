#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Roster.h"

class btCollisionShape;
class btRigidBody;
class Trigger;

// Gives its object a shape for rays, triggers and bodies to meet.
class Collider : public Rostered<Collider> {
public:
    // What is not solid is found by rays and triggers, but stops nothing.
    enum class Kind { Solid, Passable };

    explicit Collider(Shape shape, Kind kind = Kind::Solid);
    ~Collider() override;

    bool IsSolid() const { return _kind == Kind::Solid; }
    const Shape& GetShape() const { return _shape; }
    void SetShape(Shape shape);
    PlacedShape Placed() const {
        return PlacedShape::Of(_shape, Owner().Position(), Owner().Rotation());
    }

    virtual Trigger* AsTrigger() { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class HingeJoint;
    friend class Physics;
    friend class RigidBody;

    // Tells the simulation when game code has moved the object.
    void FollowOwner();
    void PlaceBody();
    // With no mass the body stays where its object is put.
    void SetMass(float mass, LayerMask collidesWith);
    void JoinSimulation();

    Shape _shape;
    Kind _kind;
    float _mass = 0;
    LayerMask _collidesWith;
    std::unique_ptr<btCollisionShape> _bulletShape;
    std::unique_ptr<btRigidBody> _body;
    // The object's matrix when it and the body last agreed.
    Mat4 _agreedMatrix{0};
    bool _wasPlaced = false;
};
