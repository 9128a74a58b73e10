/*
 * Locates the asset folder, reads its files and indexes libraries of named entries, throwing
 * FatalError when something cannot be read. LoadAll runs the enrolled loaders; a library's loader
 * goes through LibraryIn, which parses the folder once, and Find then turns each entry into its
 * struct on first use. Apart from DefaultFolder and Loaders, the functions that touch files need
 * the Assets service to exist.
 */
#include "engine/assets/Assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

std::string Assets::DefaultFolder() {
    const fs::path program = ProgramFolder();
    return fs::exists(program / "assets") ? program / "assets" : program / "../share/trovenna";
}

std::map<std::string, Assets::Loader>& Assets::Loaders() {
    // Types enrol during static initialisation, whose order across translation units is not fixed,
    // so the first caller creates the map.
    static std::map<std::string, Loader> loaders;
    return loaders;
}

void Assets::LoadAll() {
    for (const auto& [path, load] : Loaders()) {
        load();
    }
}

std::string Assets::ReadText(const std::string& file) {
    std::optional<std::string> text = ReadFile(Get()._folder + "/" + file);
    if (!text) {
        throw FatalError(fmt::format("{}: cannot be read from {}", file, Get()._folder));
    }
    return std::move(*text);
}

std::vector<std::string> Assets::FilesIn(const std::string& folder) {
    const fs::path root = Get()._folder;
    std::error_code error;
    std::vector<std::string> files;
    // A folder that cannot be opened sets the error and yields no entries, so control still
    // reaches the check below.
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path().lexically_relative(root));
        }
    }
    if (error) {
        throw FatalError(fmt::format("{}/: cannot be read from {}", folder, Get()._folder));
    }
    // Directory order is unspecified; sorting makes every run read the files alike.
    std::sort(files.begin(), files.end());
    return files;
}

Assets::Library& Assets::LibraryIn(std::string_view folder) {
    const auto [place, isNew] = Get()._libraries.try_emplace(folder);
    Library& library = place->second;
    if (!isNew) {
        return library;
    }
    for (const std::string& file : FilesIn(std::string(folder))) {
        // Every entry shares ownership of its document, because a JsonIn merely points into it.
        const auto document =
            std::make_shared<JsonDocument>(file, ReadText(file), Strictness::Strict);
        const JsonIn root = document->Root();
        root.Require(root.IsObject(), "expected an object of named entries");
        root.EachMember([&](const std::string& name, const JsonIn& json) {
            const bool isUnique = library.emplace(name, Entry{document, json}).second;
            json.Require(isUnique, "another file already has this name");
        });
    }
    return library;
}

void Assets::ThrowMissing(std::string_view folder, std::string_view name) {
    throw FatalError(fmt::format("{}/: there is no \"{}\"", folder, name));
}
