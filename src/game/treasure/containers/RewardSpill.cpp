/*
 * Spawns the finds of a reward set and throws them out with a randomised push. Spill walks the
 * set, picks a jittered start for each copy, gets a unit direction from DirectionFrom and passes
 * both to SpillOne, which also works alone. No state is kept between calls: generator, player and
 * pool are looked up each time. Without a generator SpillOne returns null, and Spill leaves that
 * copy out of its list.
 */
#include "game/treasure/containers/RewardSpill.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/scene/Pool.h"
#include "game/player/PlayerManager.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

constexpr float GrownFrom = 0.1f;
constexpr float FxLife = 2;
constexpr float GrowTime = 0.5f;
const Vec2 SpeedFactor{0.7f, 1.5f};

}  // namespace

std::vector<Collectable*> RewardSpill::Spill(Component& container, const ChestRewardSO& set,
                                             const SpillSettings& settings) {
    std::vector<Collectable*> spilled;
    const Vec3 from = container.Owner().Position() + settings.From;
    for (const ChestRewardCollectable& entry : set.Collectables) {
        for (int copy = 0; copy < entry.Amount; ++copy) {
            const Vec3 at = from + Random::InsideCube() * settings.Jitter;
            const Vec3 direction = DirectionFrom(at, settings.Towards);
            if (Collectable* item =
                    SpillOne(*entry.Collectable, at, direction, settings.Speed, true)) {
                spilled.push_back(item);
            }
        }
    }
    return spilled;
}

Collectable* RewardSpill::SpillOne(const CollectableSO& item, Vec3 at, Vec3 direction, float speed,
                                   bool grows) {
    CollectablesGenerator* generator = CollectablesGenerator::Instance();
    if (!generator) {
        return nullptr;
    }
    Collectable& find = generator->SpawnCollectable(item);
    find.Owner().SetPosition(at);
    find.Owner().SetEuler(Collectable::RandomTurn());
    find.Activate();
    if (grows) {
        Object& model = find.Container();
        // Read before the shrink, as the tween needs the full size for its goal: a model of scale
        // 2 starts at 0.2 and is back at 2 after GrowTime.
        const Vec3 size = model.LocalScale();
        model.SetLocalScale(size * GrownFrom);
        Tween::Scale(find, model, size, GrowTime);
    }
    find.EnablePhysic(true);
    find.Nudge(direction * speed * Random::Range(SpeedFactor));
    find.AddTorque(direction * Random::Range(SpeedFactor) * 0.02f);
    find.EnableOutline();
    return &find;
}

Vec3 RewardSpill::DirectionFrom(Vec3 at, Vec2 towards) {
    const PlayerManager* player = PlayerManager::Instance();
    Vec3 flat = player ? Flat(player->Character().Position() - at) : Vec3(0);
    // A player straight above or below leaves no flat part, and normalising a zero vector would
    // give NaN. With zero here only the upward share pushes.
    flat = SquaredLength(flat) < 1e-10f ? Vec3(0) : glm::normalize(flat);
    const Vec3 push = flat * towards.x + Axis::Up * towards.y;
    // Only the ratio of the two shares counts, since the length is taken out: shares of 3 and 4
    // become 0.6 sideways and 0.8 up.
    return SquaredLength(push) < 1e-10f ? Vec3(0) : glm::normalize(push);
}

void RewardSpill::PlayEffect(const ParticleEffect* effect, Vec3 at) {
    if (!effect) {
        return;
    }
    Pool& pool = Pool::OfScene();
    Object& fx = pool.Take(
        effect, [effect](Object& object) { object.Attach<ParticleSystem>(effect->Name); });
    fx.SetPosition(at);
    fx.SetRotation(FromEuler({-90, 0, 0}));
    fx.Find<ParticleSystem>()->Play();
    pool.ReturnAfter(fx, FxLife);
}
