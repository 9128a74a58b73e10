#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/common/ProgressTypes.h"

class JsonIn;

// What the game is known by at the platform's game services.
struct GameServicesSettings {
    static constexpr const char* AssetFile = "tuning/game_services.json";

    // One for each of `AchievementNames`, in its order.
    std::vector<std::string> AchievementIds;
    // The bomb whose throw earns `ThrowFatMan`, by its model.
    int FatManBombModel = 4;

    const std::string& IdOf(AchievementNames achievement) const {
        return AchievementIds[IndexOf(achievement)];
    }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(GameServicesSettings, AchievementIds, FatManBombModel);
