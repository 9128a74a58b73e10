/*
 * Derives the game's language from the device's at start, stores its name and passes the language
 * to show to Localization.
 */
#include "game/foundation/Initializer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredSettings.h"
#include "game/common/GlobalConstants.h"
#include "platform/Device.h"

Languages Initializer::LanguageFor(std::string_view deviceLanguage) {
    if (deviceLanguage == "Belarusian" || deviceLanguage == "Ukrainian") {
        return Languages::Russian;
    }
    if (deviceLanguage == "ChineseSimplified" || deviceLanguage == "ChineseTraditional") {
        return Languages::Chinese;
    }
    // Names not handled above must match an enum name; the rest fall back to English.
    return EnumFromName<Languages>(deviceLanguage).value_or(Languages::English);
}

void Initializer::AfterInit() {
    // The language follows the device at every start; the stored name only records the outcome.
    const std::string derived(NameOf(LanguageFor(platform::Device::Get().Language())));
    // Storage is touched only when the derived name has changed.
    if (StoredSettings::GetString(GlobalGamePrefs::Language) != derived) {
        StoredSettings::SetString(GlobalGamePrefs::Language, derived);
    }
    const auto& settings = Assets::Settings<InitializerSettings>();
    // The override affects only what is shown: on a Ukrainian device with English forced, Russian
    // is stored and English is displayed.
    Localization::Get().SetLanguage(
        settings.OverrideLanguage ? std::string(NameOf(settings.Language)) : derived);
}

void Initializer::DeleteSaveFile() {
    SaveStore::Get().EraseAll();
    Log::Info("Очищено!");
}
