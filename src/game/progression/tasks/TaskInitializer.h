#pragma once

#include "engine/scene/Component.h"
#include "game/common/ProgressTypes.h"
#include "game/common/WorldTypes.h"

struct SaveData;

// Draws a day's five tasks, sized by the player's playtime, and the boost they earn.
class TaskInitializer final : public Component {
public:
    static constexpr int MaxPlayerLevelToGetTask = 20;

    explicit TaskInitializer(SceneNames scene) : _scene(scene) {}

    // Only what the player can finish here and now: a chest needs a key, an upgrade a tool that
    // is not at its best, and so on.
    static bool CanThisTaskBeGenerated(SaveData& data, TaskTypes type, SceneNames scene);

private:
    void OnEnable() override;
    void OnNeedToInitializeTasks(SaveData& saveData);

    SceneNames _scene;
};
