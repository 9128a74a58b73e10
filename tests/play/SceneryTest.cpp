/*
 * Lays out a location's scenery as data, works out where each steaming prop should give off its
 * steam, and compares that with the particle systems in the running scene. A system is found by
 * its position alone, so a misplaced effect fails as a missing one.
 */
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/Location.h"
#include "game/scenes/scenery/Scenery.h"
#include "support/PlayTest.h"

namespace {

class SceneryTest : public PlayTest {
protected:
    // Gives null when no live system lies within 0.01 of the point.
    static const ParticleSystem* SystemAt(Vec3 point) {
        for (const ParticleSystem* system : ParticleSystem::Live()) {
            if (glm::distance(system->Owner().Position(), point) < 0.01f) {
                return system;
            }
        }
        return nullptr;
    }
};

}  // namespace

// The highland's vents and its hot spring steam from the first tick on, and the steam rises.
TEST_F(SceneryTest, APropsEffectStreamsFromItsOwnPointAndRises) {
    // Scene 3 is the location named Game04, whose props are laid out again below.
    Start(R"("Location": {"Scene": 3})");
    std::vector<Prop> steaming;
    for (const Prop& prop : LayOut(Assets::Named<Location>("Game04").Sceneries)) {
        if (prop.Effect) {
            steaming.push_back(prop);
        }
    }
    // Keeps the test from passing on an empty list.
    ASSERT_GE(steaming.size(), 3u);
    _game->Wait(3);
    for (const Prop& prop : steaming) {
        // The effect's point is given in the prop's own space, so it takes the prop's scale, turn
        // and position.
        const Mat4 placed = Compose(prop.At, AroundAxis(Axis::Up, prop.Yaw), prop.Scale);
        const Vec3 from = TransformPoint(placed, prop.EffectAt);
        SCOPED_TRACE(prop.Model->Name);
        const ParticleSystem* system = SystemAt(from);
        ASSERT_NE(system, nullptr);
        ASSERT_FALSE(system->Particles().empty());
        float height = 0;
        for (const ParticleSystem::Particle& puff : system->Particles()) {
            height += puff.Position.y - from.y;
        }
        // The mean height is used because fresh puffs are still close to the source.
        EXPECT_GT(height / static_cast<float>(system->Particles().size()), 0.3f);
    }
}
