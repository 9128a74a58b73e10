#include "engine/assets/Localization.h"

#include "engine/assets/Assets.h"

Localization::Localization() {
    SetLanguage(FallbackLanguage);
}

void Localization::SetLanguage(const std::string& language) {
    _language = language;
    _texts.clear();
    Overlay(FallbackLanguage);
    const std::vector<std::string> files = Assets::FilesIn("text");
    const bool isTranslated =
        std::count(files.begin(), files.end(), "text/" + language + ".json") > 0;
    if (isTranslated && language != FallbackLanguage) {
        Overlay(language);
    }
}

void Localization::Overlay(const std::string& language) {
    const std::string file = "text/" + language + ".json";
    const JsonDocument document(file, Assets::ReadText(file), Strictness::Strict);
    decltype(_texts) texts;
    Read(document.Root(), texts);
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
