#pragma once

#include "engine/scene/Object.h"
#include "game/common/WorldTypes.h"

inline constexpr const char* BootSceneName = "Boot";

// Tells the world of the boot scene and the seven locations, and has it begin with the first.
void StartGame();

void BuildBootScene(Object& scene);
void BuildLocationScene(Object& scene, SceneNames location);
