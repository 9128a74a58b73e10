#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Service.h"

// The texts the player reads, by key: a folder of files a language under
// assets/text.
class Localization : public Service<Localization> {
public:
    static constexpr const char* FallbackLanguage = "English";

    // A key that was asked for and that no language has.
    static inline Event<std::string_view> OnMissingText;

    Localization();

    // What the language lacks is taken from English.
    void SetLanguage(const std::string& language);
    const std::string& Language() const { return _language; }

    bool Has(std::string_view key) const { return _texts.contains(key); }
    // The key itself stands in for a missing text.
    std::string Text(std::string_view key) const;

private:
    void Overlay(const std::string& language);

    std::string _language;
    std::map<std::string, std::string, std::less<>> _texts;
};

inline std::string Localize(std::string_view key) {
    return Localization::Get().Text(key);
}

class JsonIn;

// A key named by an asset. One that has no text stops the start.
struct TextKey {
    std::string Key;

    std::string Text() const { return Localize(Key); }
};

bool Read(const JsonIn& in, TextKey& value);
