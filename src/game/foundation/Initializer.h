#pragma once

#include <optional>

#include "engine/core/Fields.h"
#include "game/common/WorldTypes.h"
#include "game/foundation/SingletonBehaviour.h"

struct InitializerSettings {
    static constexpr const char* AssetFile = "tuning/startup.json";

    // Shows `Language` whatever the device speaks.
    bool OverrideLanguage = false;
    Languages Language = Languages::English;
};
FIELDS(InitializerSettings, OverrideLanguage, Language);

// The first thing to run: it settles the language. It goes with the boot scene.
class Initializer final : public SingletonBehaviourDontDestroy<Initializer> {
public:
    // Seconds of game time after which other managers begin their work.
    static constexpr float InitializeGA = 0.1f;
    static constexpr float IAPFirstStartTime = 0.3f;
    static constexpr float IAPBaseStartTime = 0.3f;
    static constexpr float CountryFirstInitializeTime = 10;
    static constexpr float CountryBaseInitializeTime = 1;
    static constexpr float LocalizeDelay_PauseUI = 0.5f;

    static Languages LanguageFor(std::string_view deviceLanguage);
    // For developers: forgets the save and every stored setting.
    static void DeleteSaveFile();

private:
    void AfterInit() override;
};
