/*
 * Turns scenery settings into one flat list of props with world positions. LayOut first gathers
 * the clear rectangles, then for each scenery adds the repeated copies of its props and after them
 * its random scatters. Names of yard spots are resolved through YardPlan::Find, while the
 * AfterRead checks reject incomplete entries as they are read.
 */
#include "game/scenes/scenery/Scenery.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

namespace {

constexpr int TriesPerProp = 200;

void AddCopies(std::vector<Prop>& props, const Prop& prop) {
    const Spot base = prop.On.empty() ? Spot() : YardPlan::Find(prop.On);
    for (int copy = 0; copy < prop.Repeat.Count; ++copy) {
        // Each copy turns further about its base: with a base yaw of 10 and a turn of 90, copy 2
        // stands at 190. The turn also swings the prop's own offset, but not the step between
        // copies.
        const float turn = base.Yaw + prop.Repeat.Turn.y * copy;
        Prop& placed = props.emplace_back(prop);
        placed.At = base.At + prop.Repeat.Step * static_cast<float>(copy) +
                    AroundAxis(Axis::Up, turn) * prop.At;
        placed.Yaw = turn + prop.Yaw;
    }
}

void AddStrewn(std::vector<Prop>& props, const Scatter& scatter,
               const std::vector<Vec4>& keepClear) {
    // Each has its own seed, so that changing one scatter leaves the others where they are.
    Dice dice(scatter.Count * 7919 + scatter.Models.front()->Name.size());
    // An index rather than an iterator, since adding props can reallocate the vector.
    const auto first = std::ssize(props);
    // The cap ends the search when the ring is too full: 10 props get at most 2000 tries, and
    // fewer may be placed.
    for (int tries = 0;
         std::ssize(props) - first < scatter.Count && tries < scatter.Count * TriesPerProp;
         ++tries) {
        const Vec3 at{dice.Range(-scatter.Ring.y, scatter.Ring.y), dice.Range(scatter.Height),
                      dice.Range(-scatter.Ring.y, scatter.Ring.y)};
        const auto covers = [&](const Vec4& area) {
            return at.x > area.x && at.z > area.y && at.x < area.z && at.z < area.w;
        };
        const auto crowds = [&](const Prop& other) {
            // Height is left out of the distance, and only props of this same scatter are
            // compared.
            return SquaredLength(Flat(other.At - at)) < scatter.Spacing * scatter.Spacing;
        };
        // The larger of the two distances makes the ring square: with an inner side of 20, (25, 3)
        // is in and (15, 15) is not.
        const bool isInRing = std::max(std::abs(at.x), std::abs(at.z)) >= scatter.Ring.x;
        if (isInRing && std::none_of(keepClear.begin(), keepClear.end(), covers) &&
            std::none_of(props.begin() + first, props.end(), crowds)) {
            const Model* model =
                scatter.Models[dice.Range(0, static_cast<int>(scatter.Models.size()))];
            props.push_back({.Model = model,
                             .Kind = scatter.Kind,
                             .At = at,
                             .Yaw = dice.Range(0.0f, 360.0f),
                             .Scale = Vec3(dice.Range(scatter.Scale))});
        }
    }
}

}  // namespace

const Spot& YardPlan::Find(std::string_view name) {
    const auto& spots = Assets::Settings<YardPlan>().Spots;
    const auto found = spots.find(name);
    if (found == spots.end()) {
        throw FatalError(std::string(AssetFile) + ": Spots: there is no \"" + std::string(name) +
                         "\"");
    }
    return found->second;
}

void Prop::AfterRead(const JsonIn& in) const {
    in.Require(Model != nullptr, "a prop needs a Model");
    in.Require(On.empty() || Assets::Settings<YardPlan>().Spots.contains(On),
               "the yard has no spot \"" + On + "\"");
}

void Scatter::AfterRead(const JsonIn& in) const {
    in.Require(!Models.empty(), "a scatter needs Models");
}

std::vector<Prop> LayOut(const std::vector<const Scenery*>& sceneries) {
    // Gathered from all sceneries before anything is strewn, so one scenery's rectangles also hold
    // back the scatters of another.
    std::vector<Vec4> keepClear;
    for (const Scenery* scenery : sceneries) {
        keepClear.insert(keepClear.end(), scenery->KeepClear.begin(), scenery->KeepClear.end());
    }
    std::vector<Prop> props;
    for (const Scenery* scenery : sceneries) {
        for (const Prop& prop : scenery->Props) {
            AddCopies(props, prop);
        }
        for (const Scatter& scatter : scenery->Scatters) {
            AddStrewn(props, scatter, keepClear);
        }
    }
    return props;
}
