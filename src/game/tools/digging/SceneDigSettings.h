#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "game/common/WorldTypes.h"

// A band of ground, from its depth down to the next band's.
struct DigDepthData {
    float Depth = 0;
    // Multiplies a brush, so harder ground has a smaller one.
    float DifficultyCoefficient = 1;
};
FIELDS(DigDepthData, Depth, DifficultyCoefficient);

struct SceneDigDepthData {
    SceneNames Scene = SceneNames::Game;
    // From the top down.
    std::vector<DigDepthData> DepthData;

    float GetDifficultyCoefficient(float depth) const;
    // The strata go by the depth that the player is shown, so they change a little sooner.
    int GetTextureIndex(float depth) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(SceneDigDepthData, Scene, DepthData);

struct SceneDigSettings {
    static constexpr const char* AssetFile = "tuning/digging.json";

    std::vector<SceneDigDepthData> DigSettings;

    // The first location's, for one that has none of its own.
    const SceneDigDepthData& GetData(SceneNames scene) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(SceneDigSettings, DigSettings);
