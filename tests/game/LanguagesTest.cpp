/*
 * Compares the game's text files across languages and against the fonts. Each language is a folder
 * of JSON files, read into a map from file name to keys and texts. English is the reference: the
 * others must have the same files, the same keys and the same placeholders. The second test
 * decodes every text and looks up each letter in the fonts. Both walk the text folder itself, so a
 * new language is checked as soon as its folder is there.
 */
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "game/common/WorldTypes.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::map<std::string, std::string>;

// Every text of a language, by file and key.
std::map<std::string, Texts> ReadLanguage(const fs::path& folder) {
    // A file gets its entry with its first text, so a file without texts does not appear and
    // counts as missing. Every entry of the folder must be a readable JSON file that maps keys to
    // strings; any other kind of value throws.
    std::map<std::string, Texts> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const nlohmann::json texts = nlohmann::json::parse(*ReadFile(entry.path().string()));
        for (const auto& [key, text] : texts.items()) {
            files[entry.path().filename().string()][key] = text.get<std::string>();
        }
    }
    return files;
}

// A multiset ignores order but keeps count: "{0} of {1}" matches "{1} of {0}", as a translation
// may need, while a placeholder used twice does not match one used once.
std::multiset<std::string> Placeholders(const std::string& text) {
    // Braces are left out of the inner part, so two placeholders in one text are found separately
    // and not as one long match. The pattern is static because it is built once and used for every
    // text.
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder);
         match != std::sregex_iterator(); ++match) {
        found.insert(match->str());
    }
    return found;
}

fs::path TextFolder() {
    return fs::path(Assets::DefaultFolder()) / "text";
}

class LanguagesTest : public EngineTest {};

}  // namespace

TEST_F(LanguagesTest, EveryLanguageSaysAllThatEnglishSaysWithTheSamePlaceholders) {
    const std::map<std::string, Texts> english = ReadLanguage(TextFolder() / "English");
    std::set<std::string> languages;
    for (const fs::directory_entry& folder : fs::directory_iterator(TextFolder())) {
        const std::string language = folder.path().filename().string();
        EXPECT_TRUE(EnumFromName<Languages>(language)) << language << " is not a language";
        languages.insert(language);
        const std::map<std::string, Texts> files = ReadLanguage(folder.path());
        for (const auto& [file, originals] : english) {
            const auto translated = files.find(file);
            // This ends the test, since the loop below reads through the iterator. A missing key
            // is only noted and skipped, so that one run lists all the gaps of a file.
            ASSERT_NE(translated, files.end()) << language << " has no " << file;
            for (const auto& [key, original] : originals) {
                const auto text = translated->second.find(key);
                if (text == translated->second.end()) {
                    ADD_FAILURE() << language << "/" << file << " lacks " << key;
                    continue;
                }
                EXPECT_EQ(Placeholders(text->second), Placeholders(original))
                    << language << "/" << file << ": " << key;
                EXPECT_FALSE(text->second.empty()) << language << "/" << file << ": " << key;
            }
        }
        // The way back: files and keys that English does not have, such as one left over after a
        // key was renamed, which the loop above cannot notice. The assertion also keeps at() from
        // throwing.
        for (const auto& [file, texts] : files) {
            ASSERT_TRUE(english.contains(file)) << language << "/" << file << " has no English";
            for (const auto& [key, text] : texts) {
                EXPECT_TRUE(english.at(file).contains(key))
                    << language << "/" << file << ": " << key << " is not an English key";
            }
        }
    }
    // Each folder name was checked to be a language above, so equal counts mean that no language
    // is without its folder.
    EXPECT_EQ(languages.size(), EnumValues<Languages>().size()) << "a folder for every language";
}

TEST_F(LanguagesTest, TheFontsHaveEveryLetterOfEveryLanguage) {
    for (const fs::directory_entry& folder : fs::directory_iterator(TextFolder())) {
        // Collected per language and as a set, so a failure names each missing letter once,
        // however many texts use it.
        std::set<char32_t> missing;
        for (const auto& [file, texts] : ReadLanguage(folder.path())) {
            for (const auto& [key, text] : texts) {
                for (const char32_t letter : DecodeUtf8(text)) {
                    // Characters below the space, such as line breaks, are not drawn from a font
                    // and need no glyph.
                    if (letter >= U' ' && !Fonts::Get().HasGlyph(letter)) {
                        missing.insert(letter);
                    }
                }
            }
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << folder.path().filename().string();
    }
}
