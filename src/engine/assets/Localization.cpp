/*
 * Builds one table of texts by key, with the chosen language laid over English. Each SetLanguage
 * rebuilds it from the files, so the Assets service must exist before this one. Assets that hold a
 * TextKey are checked against the table, so it must be filled before they are read.
 */
#include "engine/assets/Localization.h"

#include "engine/assets/Assets.h"

Localization::Localization() {
    SetLanguage(FallbackLanguage);
}

void Localization::SetLanguage(const std::string& language) {
    _language = language;
    // Overlay keeps old keys it does not replace, so texts of the previous language would linger
    // without this.
    _texts.clear();
    Overlay(FallbackLanguage);
    const std::string folder = "text/" + language + "/";
    const std::vector<std::string> files = Assets::FilesIn("text");
    // FilesIn throws for a folder that is not there, so an untranslated language is detected first
    // and simply stays English.
    const bool isTranslated = std::any_of(files.begin(), files.end(), [&](const std::string& file) {
        return file.starts_with(folder);
    });
    if (isTranslated && language != FallbackLanguage) {
        Overlay(language);
    }
}

// Each of a language's files holds the texts of a part of the game; a key stands in one of them.
void Localization::Overlay(const std::string& language) {
    decltype(_texts) texts;
    for (const std::string& file : Assets::FilesIn("text/" + language)) {
        const JsonDocument document(file, Assets::ReadText(file), Strictness::Strict);
        const JsonIn root = document.Root();
        root.Require(root.IsObject(), "expected an object of texts by key");
        root.EachMember([&](const std::string& key, const JsonIn& json) {
            std::string text;
            json.Require(Read(json, text), "expected a text");
            json.Require(texts.emplace(key, std::move(text)).second,
                         "another file of this language already has this key");
        });
    }
    // Merge moves over only the keys that are lacking, so the new texts win: {a: Oui} over {a:
    // Yes, b: No} gives {a: Oui, b: No}.
    texts.merge(_texts);
    _texts = std::move(texts);
}

std::string Localization::Text(std::string_view key) const {
    const auto found = _texts.find(key);
    if (found != _texts.end()) {
        return found->second;
    }
    OnMissingText.Raise(key);
    return std::string(key);
}

bool Read(const JsonIn& in, TextKey& value) {
    Read(in, value.Key);
    return Localization::Get().Has(value.Key) ||
           in.Reject("there is no text \"" + value.Key + "\"");
}
