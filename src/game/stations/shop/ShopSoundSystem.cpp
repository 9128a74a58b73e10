/*
 * Plays one upgrade sound when the shop reports an upgrade, unless sound is off in the settings or
 * the list is empty.
 */
#include "game/stations/shop/ShopSoundSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/events/Stations.h"
#include "game/foundation/Settings.h"

void ShopSoundSystem::OnEnable() {
    Listen(events::Shop::OnUpgrade, [this](const GoodData&, const PriceData&) { OnUpgrade(); });
}

void ShopSoundSystem::OnUpgrade() {
    const std::vector<const Sound*>& sounds = Assets::Settings<ShopSoundSettings>().UpgradeSounds;
    if (!Settings::Sound() || sounds.empty()) {
        return;
    }
    const int count = static_cast<int>(sounds.size());
    _source->Stop();
    // A lone sound is taken directly, as the draw would otherwise run from 0 to 0.
    _source->Play(*sounds[count == 1 ? 0 : Random::Range(0, count - 1)]);
}
