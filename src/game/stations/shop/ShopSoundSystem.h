#pragma once

#include "engine/audio/Sound.h"
#include "game/bases/MiniGameUI.h"

struct ShopSoundSettings {
    static constexpr const char* AssetFile = "tuning/shop_sounds.json";

    // Drawn among all but the last, which is kept for the top level's own flourish.
    std::vector<const Sound*> UpgradeSounds;
};
FIELDS(ShopSoundSettings, UpgradeSounds);

// The shop's own sounds: a chime at every upgrade.
class ShopSoundSystem final : public MiniGameSoundSystem {
public:
    using MiniGameSoundSystem::MiniGameSoundSystem;

private:
    void OnEnable() override;
    void OnUpgrade();
};
