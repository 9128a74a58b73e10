/*
 * Casts a ray, turns the point it hits into a brush and edits the terrain with it, then tells
 * listeners through OnDig. Hand tools dig along the owner's view, while other sources give their
 * own start and direction and are stopped by bedrock. The terrain is loaded in Awake and written
 * back when a save is being prepared, both under the same prefix, which keeps each location's
 * ground apart.
 */
#include "game/tools/digging/TerrainDigRuntime.h"

#include "engine/assets/Assets.h"
#include "engine/storage/SaveStore.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"

namespace {

// So long a reach does not by itself hold a hand tool back: DigHandler asks for a hand dig only
// while the player is looking at ground.
constexpr float HandToolReach = 2000;
constexpr float PointReach = 100;

}  // namespace

TerrainDigRuntime::TerrainDigRuntime(Ground& ground, SceneNames scene)
    : _ground(ground),
      _depthData(Assets::Settings<SceneDigSettings>().GetData(scene)),
      _savePrefix("ground/" + std::string(NameOf(scene)) + "/") {}

// The hole must be there before the player is put back into it.
void TerrainDigRuntime::Awake() {
    _ground->GetTerrain().Load(SaveStore::Get(), _savePrefix);
}

void TerrainDigRuntime::OnEnable() {
    Listen(events::SaveSystem::OnPrepareToSave,
           [this] { _ground->GetTerrain().Save(SaveStore::Get(), _savePrefix); });
}

Brush TerrainDigRuntime::BrushAt(Vec3 point, const DigToolData& data,
                                 float skillCoefficient) const {
    const float depth = std::abs(point.y);
    // The rig cuts at full size in any band, while other tools are scaled by the band's hardness.
    const float difficulty = data.ToolType == HandObjectsTypes::DrillingRig
                                 ? 1
                                 : _depthData.GetDifficultyCoefficient(depth);
    // Hardness and skill scale both size and opacity: a size of 2 at difficulty 0.5 and skill 1.2
    // becomes 1.2.
    return {.Center = point,
            .Size = difficulty * data.Size * skillCoefficient,
            .Opacity = difficulty * data.Opacity * skillCoefficient,
            .Layer = static_cast<uint8_t>(_depthData.GetTextureIndex(depth)),
            .Shape = data.BrushType,
            .Action = data.ActionType};
}

void TerrainDigRuntime::TryToDig(const DigToolData& data, float skillCoefficient) {
    const Vec3 origin = Owner().Position();
    if (const std::optional<RayHit> hit =
            Physics::Raycast(origin, Owner().Forward(), HandToolReach, {Layer::Ground})) {
        _ground->GetTerrain().Edit(BrushAt(hit->Point, data, skillCoefficient));
        events::TerrainDigRuntime::OnDig.Raise(data.ToolType, origin, hit->Point, data.Size);
    }
}

std::optional<RayHit> TerrainDigRuntime::FindDiggable(Vec3 from, Vec3 direction) {
    const std::optional<RayHit> hit =
        Physics::Raycast(from, direction, PointReach, {Layer::Ground});
    // Only the first hit counts, so bedrock also shields the ground behind it.
    return hit && !hit->Target->Find<Bedrock>() ? hit : std::nullopt;
}

void TerrainDigRuntime::TryToDigFromPoint(Vec3 from, Vec3 direction, const DigToolData& data,
                                          float skillCoefficient, bool useDigEvent) {
    if (const std::optional<RayHit> hit = FindDiggable(from, direction)) {
        _ground->GetTerrain().Edit(BrushAt(hit->Point, data, skillCoefficient));
        // The edit is made either way; the flag decides only whether listeners such as DigEffects
        // hear of it.
        if (useDigEvent) {
            events::TerrainDigRuntime::OnDig.Raise(data.ToolType, from, hit->Point, data.Size);
        }
    }
}
