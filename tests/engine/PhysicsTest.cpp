/*
 * Plays out characters, rigid bodies, rays, triggers and hinges on diggable ground, tick by tick.
 * The fixture sets up ground, bedrock and collider; a test then digs, spawns or drops what it
 * needs and, where motion matters, lets time pass with Tick or Wait before it measures. Two tests
 * are random runs through dug tunnels, drawn from a seeded dice, while the others use small scenes
 * whose expected numbers follow from the geometry, with the untouched surface at y = 0.
 */
#include "engine/physics/CharacterBody.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Trigger.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace {

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        _ground.Owner().Attach<GroundCollider>(_ground, _bedrock);
        Tick();
    }

    void Dig(Vec3 center, float radius) {
        _ground.GetTerrain().Edit({.Center = center, .Size = radius});
    }

    // Winding tunnels of every width and slope. Returns places along them.
    std::vector<Vec3> DigTunnels() {
        std::vector<Vec3> places;
        for (int tunnel = 0; tunnel < 12; ++tunnel) {
            Vec3 at{_dice.Range(-6.0f, 6.0f), 0, _dice.Range(-6.0f, 6.0f)};
            Vec3 heading = Axis::Down;
            for (int dig = 0; dig < 70; ++dig) {
                heading = DirectionOf(heading + _dice.InsideSphere() * 0.8f + Axis::Down * 0.06f);
                // A step is at most 0.6 long and the narrowest dig has a radius of 0.95, so
                // neighbouring digs overlap and the tunnel stays connected. The box keeps it from
                // wandering out sideways or up past the surface.
                at = Bounds{{-8.5f, -30, -8.5f}, {8.5f, 0, 8.5f}}.Closest(at + heading * 0.6f);
                Dig(at, _dice.Range(0.95f, 1.5f));
                places.push_back(at);
            }
        }
        return places;
    }

    // The collider is attached first because the body is built from it, and Wake comes last, when
    // layer, collider and body are all in place. The scene owns the object; callers just borrow
    // the reference.
    static RigidBody& Drop(const Shape& shape, Vec3 position) {
        Object& object = Scene().AddChild("", position);
        object.SetLayer(Layer::Item);
        auto& body = object.Attach<RigidBody>(object.Attach<Collider>(shape), 1);
        object.Wake();
        return body;
    }

    // Members initialise from top to bottom, so this must stay above _bedrock, which is made as a
    // child of its owner. The constructor body needs both.
    Ground& _ground = Spawn<Ground>(5, 100);
    Object& _bedrock = _ground.Owner().AddChild("Bedrock");
    Dice _dice{11};
};

}  // namespace

TEST_F(PhysicsTest, ACharacterDrivenAtRandomForTenMinutesNeverSticksOrLeavesTheWorld) {
    const std::vector<Vec3> places = DigTunnels();
    auto& character = Spawn<CharacterBody>();
    for (int spell = 0; spell < 60; ++spell) {
        character.SetPosition(places[_dice.Range(0, static_cast<int>(places.size()))] +
                              Axis::Down * 0.9f);
        // This tick lets the character settle after being moved, outside the jump check below.
        // With it a spell lasts exactly ten seconds, and 60 spells make the ten minutes.
        Tick();
        Bounds lately;
        for (int tick = 1; tick < 10 * Time::TicksPerSecond; ++tick) {
            if (tick % 25 == 1) {
                character.MovementDirection = DirectionOf(Flat(_dice.InsideSphere()));
                _dice.Value() < 0.3f ? character.Jump() : character.StopJumping();
            }
            const Vec3 before = character.Position();
            Tick();
            const Vec3 feet = character.Position();
            ASSERT_LT(glm::distance(before, feet), 0.75f) << "jumped in spell " << spell;
            // Where digs overlap, the field understates the room there is, by up to nine tenths
            // of the radius; the axis itself never comes near the ground.
            for (const float height : {0.4f, 0.9f, 1.4f}) {
                ASSERT_GT(_ground.Field().DistanceAt(feet + Axis::Up * height), 0.01f)
                    << "sank in spell " << spell;
            }
            // Just the second half of a spell counts towards the extent, so a character that moves
            // at first and then gets stuck is still caught.
            if (tick > 5 * Time::TicksPerSecond) {
                lately.Include(feet);
            }
        }
        ASSERT_GT(glm::length(lately.Size()), 0.3f) << "stuck in spell " << spell;
    }
}

TEST_F(PhysicsTest, ACharacterStandsStillOnASlopeStopsAtAWallAndJumpsItsHeight) {
    // A sphere of radius 4 centred 2 above the surface leaves a bowl 2 deep. At x = 2 its floor
    // lies at 2 - sqrt(16 - 4), about -1.46, on a slope of 30 degrees.
    Dig({0, 2, 0}, 4);
    // The box is 1 thick around x = 6.5, so its near face stands at x = 6.
    Spawn<Collider>(Shape::Box({1, 4, 20}, {6.5f, 2, 0}));
    auto& character = Spawn<CharacterBody>();
    character.SetPosition({2, 0, 0});
    Wait(1);
    const Vec3 rest = character.Position();
    Wait(2);
    EXPECT_EQ(character.Position(), rest);

    character.MovementDirection = Axis::Right;
    Wait(3);
    // The slope it climbs on the way may turn it a little aside.
    EXPECT_NEAR(character.Position().x, 6 - CharacterBody::Radius, 0.05f);
    EXPECT_NEAR(character.Position().y, 0, 0.05f);
    EXPECT_NEAR(character.Position().z, 0, 0.25f);
    character.Jump();
    Wait(0.5f);
    EXPECT_NEAR(character.Position().y, 1.5f, 0.08f);
}

TEST_F(PhysicsTest, ACharacterWedgedInACrackCanJumpAndOneInRockIsLetOut) {
    // The digs narrow from a radius of 0.6 at the surface to about 0.2 near y = -2, a funnel that
    // the character sinks into until its sides hold it.
    for (float y = 0; y < 2; y += 0.1f) {
        Dig({0, -y, 0}, 0.6f - y * 0.2f);
    }
    auto& character = Spawn<CharacterBody>();
    Wait(2);
    const float wedged = character.Position().y;
    EXPECT_LT(wedged, -0.5f);
    character.Jump();
    Wait(0.4f);
    EXPECT_GT(character.Position().y, wedged + 1);

    character.SetPosition({5, -40, 5});
    Wait(1);
    EXPECT_THAT(character.Position(), IsNear(Vec3(5, 0, 5), 0.05f));
}

TEST_F(PhysicsTest, DroppedBodiesNeverStayInsideTheGround) {
    const std::vector<Vec3> places = DigTunnels();
    const Shape shapes[] = {Shape::Sphere(0.08f), Shape::Box({0.3f, 0.1f, 0.2f}),
                            Shape::Capsule(0.07f, 0.4f)};
    std::vector<RigidBody*> bodies;
    // The last body takes place 59 * 13 = 767, within the 12 * 70 = 840 that DigTunnels returns.
    // More bodies or a larger stride could run past the end.
    for (int i = 0; i < 60; ++i) {
        // Some begin inside the rock, and some are flung at it.
        bodies.push_back(&Drop(shapes[i % 3], places[i * 13] + _dice.InsideSphere() * 2.0f));
        bodies.back()->AddImpulse(_dice.InsideSphere() * 25.0f);
    }
    for (int second = 0; second < 12; ++second) {
        Wait(1);
        // A body's centre may be up to 0.1 deep in the ground while it is being pushed out, but at
        // the twelfth check it must be outside.
        for (const RigidBody* body : bodies) {
            ASSERT_GT(_ground.Field().DistanceAt(body->Owner().Position()),
                      second < 11 ? -0.1f : 0);
        }
    }
}

TEST_F(PhysicsTest, ABodyAtRestFallsWhenTheGroundIsDugFromUnderIt) {
    RigidBody& body = Drop(Shape::Box(Vec3(0.4f)), {0, 1, 0});
    RigidBody& held = Drop(Shape::Sphere(0.2f), {1, 1, 0});
    // A kinematic body hangs where it was put, so digging beneath it must not move it at all,
    // hence the exact comparison at the end.
    held.SetKinematic(true);
    Wait(5);
    EXPECT_NEAR(body.Owner().Position().y, 0.2f, 0.05f);
    Dig({0, 0, 0}, 2);
    Wait(2);
    EXPECT_LT(body.Owner().Position().y, -1.5f);
    EXPECT_EQ(held.Owner().Position().y, 1);
}

TEST_F(PhysicsTest, ARayReportsTheNearestThingOfItsLayers) {
    RigidBody& item = Drop(Shape::Sphere(0.5f), {0, 2, 0});
    const auto target = [](Vec3 from, LayerMask layers) {
        return Physics::Raycast(from, Axis::Down, 10, layers).value_or(RayHit()).Target;
    };
    EXPECT_EQ(target({0, 5, 0}, {Layer::Ground, Layer::Item}), &item.Owner());
    EXPECT_EQ(target({0, 5, 0}, {Layer::Ground}), &_ground.Owner());
    EXPECT_EQ(target({15, 5, 0}, {Layer::Ground}), &_bedrock);
    // From y = 11 a ray of length 10 ends at y = 1, just short of the ground.
    EXPECT_EQ(target({0, 11, 5}, {Layer::Ground}), nullptr);
}

TEST_F(PhysicsTest, ATriggerReportsEachVisitOnce) {
    auto& zone = Spawn<Trigger>(Shape::Box({2, 2, 2}, {0, 5, 0}), LayerMask{Layer::Item});
    Heard entries(zone.OnEnter);
    Heard exits(zone.OnExit);
    // This sphere sits inside the zone from the start but is not put on the Item layer, so it must
    // not add to the counts.
    Spawn<Collider>(Shape::Sphere(0.1f, {0.8f, 5, 0.8f}));
    Drop(Shape::Sphere(0.2f), {0, 7, 0});
    Wait(0.6f);
    EXPECT_EQ(std::pair(entries.Times, exits.Times), std::pair(1, 0));
    Wait(2);
    EXPECT_EQ(std::pair(entries.Times, exits.Times), std::pair(1, 1));
}

TEST_F(PhysicsTest, ADoorSwingsOnItsHingeAsFarAsItsLimit) {
    // The box is shifted by half its width, which puts the object's origin, where the hinge holds
    // it, on the door's edge.
    RigidBody& door = Drop(Shape::Box({1, 2, 0.1f}, {0.5f, 0, 0}), {0, 3, 0});
    door.Owner().Attach<HingeJoint>(door, Vec2(-10, 60));
    Tick();
    float widest = 0;
    for (int tick = 0; tick < 120; ++tick) {
        door.AddImpulse(door.Owner().Forward() * -0.05f);
        Tick();
        widest = std::max(widest, DeltaDegrees(0, door.Owner().Euler().y));
    }
    EXPECT_NEAR(widest, 60, 5);
    EXPECT_THAT(door.Owner().Position(), IsNear(Vec3(0, 3, 0), 0.03f));
}
