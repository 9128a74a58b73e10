/*
 * Wraps a Bullet world that moves in fixed steps, and answers rays and overlaps by layer.
 * `Advance` saves up game time, spends it in calls to `Step`, and then has the bodies show
 * themselves between their last two poses. A step moves the simulation, lets the bodies record
 * where they are, reports new touches and finally runs the triggers, so listeners see the poses of
 * the finished step. Rays ask the ground and the paths apart from Bullet, whose bodies carry their
 * `Collider` as user pointer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Bullet.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/PathCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Trigger.h"

namespace {

// Null for the ground's body.
Collider* ColliderOf(const btBroadphaseProxy* proxy, LayerMask layers) {
    const auto* body = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* collider = static_cast<Collider*>(body->getUserPointer());
    return collider && layers.Has(collider->Owner().GetLayer()) ? collider : nullptr;
}

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(Vec3 from, Vec3 to, LayerMask layers)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), Wanted(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // This replaces Bullet's own test of groups and masks, so only the layers asked for
        // decide. The ground's body is left out, since `Raycast` asks `GroundCollider` itself.
        return ColliderOf(proxy, Wanted) != nullptr;
    }

    LayerMask Wanted;
};

struct TouchingColliders final : btBroadphaseAabbCallback {
    TouchingColliders(const PlacedShape& shape, LayerMask layers) : Probe(shape), Wanted(layers) {}

    bool process(const btBroadphaseProxy* proxy) override {
        Collider* collider = ColliderOf(proxy, Wanted);
        // The broadphase compares only bounding boxes, so the shapes are tested here. A depth of
        // exactly 0 counts as touching.
        if (collider && Penetrate(Probe, collider->Placed()).Depth >= 0) {
            Found.push_back(collider);
        }
        return true;
    }

    PlacedShape Probe;
    LayerMask Wanted;
    std::vector<Collider*> Found;
};

// When a pool is full, Bullet takes further entries from the heap, so 512 is no limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

}  // namespace

// The order of the members matters: the world points to the four above it, so it must be built
// last and destroyed first.
struct Physics::Backend {
    btDefaultCollisionConfiguration Configuration{SmallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Simulation{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

Physics::Physics() : _backend(std::make_unique<Backend>()) {
    Simulation().setGravity({0, -Gravity, 0});
    // Bullet then refreshes the bounding boxes of active bodies only. A resting or static body
    // that is moved by hand needs its box updated explicitly.
    Simulation().setForceUpdateAllAabbs(false);
}

Physics::~Physics() = default;

btDiscreteDynamicsWorld& Physics::Simulation() {
    return _backend->Simulation;
}

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length,
                                       LayerMask layers) {
    // With a unit direction, `length` and every distance below are in metres.
    direction = DirectionOf(direction);
    if (direction == Vec3(0)) {
        return std::nullopt;
    }
    std::optional<RayHit> nearest;
    // Each hit shortens the ray, so whatever is asked next can only answer with something at least
    // as near. If the ground is hit at 4 of 10 metres, the paths are searched within 4.
    const auto consider = [&](const std::optional<RayHit>& hit) {
        if (hit) {
            nearest = hit;
            length = hit->Distance;
        }
    };
    if (GroundCollider::Latest() && layers.Has(Layer::Ground)) {
        consider(GroundCollider::Latest()->Raycast(origin, direction, length));
    }
    for (const PathCollider* path : PathCollider::Live()) {
        if (layers.Has(path->Owner().GetLayer())) {
            consider(path->Raycast(origin, direction, length));
        }
    }
    // A hit right at the origin can leave a ray too short to give Bullet a direction.
    if (length > 0.001f) {
        NearestHit result(origin, origin + direction * length, layers);
        Get().Simulation().rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
        if (result.hasHit()) {
            // Never null here, because `needsCollision` turned away bodies without a collider.
            const auto* collider =
                static_cast<Collider*>(result.m_collisionObject->getUserPointer());
            // Bullet answers with a fraction of the shortened ray: 0.25 of 8 metres is a distance
            // of 2.
            consider(RayHit{&collider->Owner(), FromBullet(result.m_hitPointWorld),
                            FromBullet(result.m_hitNormalWorld),
                            result.m_closestHitFraction * length});
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::Overlap(const PlacedShape& shape, LayerMask layers) {
    const Bounds reach = shape.Reach();
    TouchingColliders touching(shape, layers);
    Get()._backend->Broadphase.aabbTest(ToBullet(reach.Min), ToBullet(reach.Max), touching);
    return std::move(touching.Found);
}

void Physics::Advance(float seconds) {
    for (Collider* collider : Collider::Live()) {
        collider->FollowOwner();
    }
    const float step = Time::PhysicsStep();
    // The remainder is kept for the next call. With a step of 0.02, 0.05 seconds give two steps
    // and leave 0.01, so the bodies are shown at 0.5 between their last two poses.
    for (_unsimulated += seconds; _unsimulated >= step; _unsimulated -= step) {
        Step(step);
    }
    for (RigidBody* body : RigidBody::Live()) {
        body->Show(_unsimulated / step);
    }
}

// Only bodies that somebody listens to are followed, so finds at rest cost nothing.
void Physics::ReportTouches() {
    // Holds `Ref`s, because the listener of an earlier report may do away with a body or an object
    // named in a later one.
    struct Report {
        Ref<RigidBody> Body;
        Ref<Object> Other;
        Touch Contact;
    };
    std::vector<RigidBody*> heard;
    for (RigidBody* body : RigidBody::Live()) {
        if (body->OnTouch.IsHeard()) {
            heard.push_back(body);
        }
    }
    if (heard.empty()) {
        return;
    }
    std::vector<std::vector<const void*>> touching(heard.size());
    std::vector<Report> reports;
    btDispatcher& dispatcher = *Simulation().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet keeps a manifold for pairs that are merely close, so one without contact points
        // is no touch.
        if (manifold.getNumContacts() == 0) {
            continue;
        }
        // Both sides are looked at, so when two heard bodies meet, each gets its own report.
        for (int side = 0; side < 2; ++side) {
            const btCollisionObject* self = side == 0 ? manifold.getBody0() : manifold.getBody1();
            const btCollisionObject* other = side == 0 ? manifold.getBody1() : manifold.getBody0();
            const auto found = std::find_if(heard.begin(), heard.end(), [self](RigidBody* body) {
                return &body->Body() == self;
            });
            if (found == heard.end()) {
                continue;
            }
            const size_t index = found - heard.begin();
            // Noted before the check for old touches, or a lasting contact would be missing from
            // the next list and be reported again every other step.
            touching[index].push_back(other);
            if (std::find((*found)->_touching.begin(), (*found)->_touching.end(), other) !=
                (*found)->_touching.end()) {
                continue;
            }
            const auto* collider = static_cast<Collider*>(other->getUserPointer());
            // A body without a collider is the ground's.
            Object* target = collider                   ? &collider->Owner()
                             : GroundCollider::Latest() ? &GroundCollider::Latest()->Owner()
                                                        : nullptr;
            const btManifoldPoint& point = manifold.getContactPoint(0);
            // Bullet's normal points from body 1 towards body 0. It already faces the listener
            // when that is side 0, and is turned round for side 1.
            const Vec3 normal = FromBullet(point.m_normalWorldOnB);
            reports.push_back(
                {*found,
                 target,
                 {target,
                  FromBullet(side == 0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA()),
                  side == 0 ? normal : -normal}});
        }
    }
    for (size_t i = 0; i < heard.size(); ++i) {
        heard[i]->_touching = std::move(touching[i]);
    }
    // Raised only after the walk over the manifolds, since a listener may change the world and
    // with it that list.
    for (Report& report : reports) {
        if (report.Body && report.Body->IsLive()) {
            report.Contact.Other = report.Other.Get();
            report.Body->OnTouch.Raise(report.Contact);
        }
    }
}

void Physics::Step(float seconds) {
    // With 0 substeps Bullet takes one step of exactly this length and leaves its own clock and
    // interpolation out of it.
    Simulation().stepSimulation(seconds, 0);
    for (RigidBody* body : RigidBody::Live()) {
        body->AfterStep();
    }
    ReportTouches();
    // A listener may switch any collider on or off, so the triggers are listed first.
    std::vector<Ref<Trigger>> triggers;
    for (Collider* collider : Collider::Live()) {
        if (Trigger* trigger = collider->AsTrigger()) {
            triggers.emplace_back(trigger);
        }
    }
    for (const Ref<Trigger>& trigger : triggers) {
        // The listener of an earlier trigger may have switched this one off.
        if (trigger->IsLive()) {
            trigger->Sense();
        }
    }
}
