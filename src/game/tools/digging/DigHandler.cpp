/*
 * Gathers dig signals from hand tools, bombs, the drilling rig and portals, and passes each to
 * TerrainDigRuntime with the tool data and coefficients that apply to it. The tool taken in hand
 * leaves its data here, and a later animation signal digs with it, provided the player is looking
 * at ground. Strength and ginger arrive through callbacks that overwrite their coefficient, so
 * each dig uses the latest values.
 */
#include "game/tools/digging/DigHandler.h"

#include "game/bases/Factors.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Tools.h"
#include "game/foundation/Roles.h"

namespace {

constexpr float TutorialShovelFactor = 1.2f;

// Of the 26 ways out of a cube, the one in which diggable ground is nearest.
Vec3 TowardsNearestGround(Vec3 from) {
    // Down stands when no ray hits. It is among the directions tried, so the caller's own ray then
    // misses too and nothing is dug.
    Vec3 best = Axis::Down;
    float nearest = Infinity;
    for (int way = 0; way < 27; ++way) {
        // The number is read in base 3, one digit an axis, each less one: 5 is 0, 1, 2 and gives
        // (-1, 0, 1).
        const Vec3 direction(way / 9 - 1, way / 3 % 3 - 1, way % 3 - 1);
        const std::optional<RayHit> hit = TerrainDigRuntime::FindDiggable(from, direction);
        if (hit && hit->Distance < nearest) {
            nearest = hit->Distance;
            best = direction;
        }
    }
    return best;
}

}  // namespace

void DigHandler::OnEnable() {
    ListenToHandTools();
    FollowSkill(*this, PlayerSkillTypes::Strength,
                [this](float factor) { _skillCoefficient = factor; });
    FollowPlantEffect(*this, PlantTypes::Ginger,
                      [this](float factor) { _plantCoefficient = factor; });
    Listen(events::Bomb::OnExplode, &DigHandler::OnExplode);
    Listen(events::DrillingRig::OnDigSignal,
           [this](const DigToolData& data, Vec3 from, Vec3 direction) {
               // The rig digs with a coefficient of 1, so the player's strength does not change
               // its hole.
               _digRuntime->TryToDigFromPoint(from, direction, data, 1, true);
           });
    Listen(events::Portal::OnDigSignal, [this](const Object& point, float force) {
        // A portal brings only a force, which becomes the size of the cut. The final false keeps
        // OnDig from being raised, so DigEffects does not answer it.
        const DigToolData cut{.ToolType = HandObjectsTypes::Bomb, .Opacity = 1, .Size = force};
        _digRuntime->TryToDigFromPoint(point.Position(), point.Forward(), cut, _skillCoefficient,
                                       false);
    });
}

void DigHandler::ListenToHandTools() {
    // The three kinds of hand tool share this one copy, so the last to announce itself is the one
    // that digs.
    const auto keep = [this](const DigToolData& data) { _digToolData = data; };
    Listen(events::ShovelsHandler::OnChangeActiveShovel, keep);
    Listen(events::DrillsHandler::OnChangeActiveDrill, keep);
    Listen(events::HooversHandler::OnChangeActiveHoover, keep);
    Listen(events::ShovelAnimationHandler::OnDigSignal,
           [this] { DigByHand(HandObjectsTypes::Shovel); });
    Listen(events::DrillAnimationHandler::OnDrillSignal,
           [this] { DigByHand(HandObjectsTypes::Drill); });
    Listen(events::HooverAnimationHandler::OnHooverSignal,
           [this] { DigByHand(HandObjectsTypes::Hoover); });
    Listen(events::Vision::OnStartLookAtGround, [this] { _isReadyToDig = true; });
    Listen(events::Vision::OnStopLookAtGround, [this] { _isReadyToDig = false; });
}

void DigHandler::DigByHand(HandObjectsTypes tool) {
    if (!_isReadyToDig) {
        return;
    }
    // Worked on as a copy: enlarging the stored data would compound with each tutorial dig, 1.2
    // times, then 1.44 times.
    DigToolData data = _digToolData;
    data.ToolType = tool;
    if (tool == HandObjectsTypes::Shovel && TutorialStatus::IsRunning()) {
        data.Size *= TutorialShovelFactor;
    }
    _digRuntime->TryToDig(data, _skillCoefficient);
}

// A blast in the open air, such as a rocket's at the end of its flight, reaches no ground.
void DigHandler::OnExplode(const Blast& blast, const DigToolData& data) {
    const Vec3 towards = TowardsNearestGround(blast.Position);
    const std::optional<RayHit> ground = TerrainDigRuntime::FindDiggable(blast.Position, towards);
    // The blast's size is also its reach: with a size of 3, ground 4 away is left alone.
    if (ground && ground->Distance <= data.Size) {
        _digRuntime->TryToDigFromPoint(blast.Position, towards, data,
                                       _skillCoefficient * _plantCoefficient, true);
    }
}
