#pragma once

#include "engine/physics/Physics.h"
#include "engine/terrain/Ground.h"
#include "game/common/ToolTypes.h"
#include "game/tools/digging/SceneDigSettings.h"

// Marks what no edit can cut.
class Bedrock final : public Component {};

// Makes every edit of the ground, and keeps the ground with the save. It sits on the camera.
class TerrainDigRuntime final : public Component {
public:
    TerrainDigRuntime(Ground& ground, SceneNames scene);

    // Where the player is looking.
    void TryToDig(const DigToolData& data, float skillCoefficient);
    void TryToDigFromPoint(Vec3 from, Vec3 direction, const DigToolData& data,
                           float skillCoefficient, bool useDigEvent);

    // What a ray from a bomb, a portal or the rig would dig. Nothing, when it meets bedrock.
    static std::optional<RayHit> FindDiggable(Vec3 from, Vec3 direction);
    // The brush that a request makes at a point.
    Brush BrushAt(Vec3 point, const DigToolData& data, float skillCoefficient) const;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Ground> _ground;
    const SceneDigDepthData& _depthData;
    std::string _savePrefix;
};
