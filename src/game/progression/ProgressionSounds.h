/*
 * Gathers the progression sounds into one settings asset, which Get fetches through Assets; the
 * pointers start out null, and FIELDS lists the members that belong to the asset's data.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "game/services/sound/SoundSystem.h"

// What tasks, levels and daily rewards sound like.
struct ProgressionSounds {
    static constexpr const char* AssetFile = "tuning/progression_sounds.json";

    const Sound* TaskComplete = nullptr;
    const Sound* AllTasksComplete = nullptr;
    const Sound* LevelUp = nullptr;
    const Sound* Claim = nullptr;

    static const ProgressionSounds& Get() { return Assets::Settings<ProgressionSounds>(); }
};
FIELDS(ProgressionSounds, TaskComplete, AllTasksComplete, LevelUp, Claim);
