#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Read.h"
#include "engine/core/Service.h"

// A struct that is the whole of one file, such as the tuning of a feature.
template <class T>
concept SettingsAsset = requires { T::AssetFile; };

// A struct of which there are many, each under its name in one of the files of a folder.
template <class T>
concept LibraryAsset = requires { T::AssetFolder; };

// The JSON under assets/, read strictly. Every kind of asset that the program mentions anywhere is
// read by `LoadAll`, so a broken file stops the start and not the middle of a game.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::string folder) : _folder(std::move(folder)) {}

    // Beside the program, or where an installation keeps them.
    static std::string DefaultFolder();
    static void LoadAll();

    static std::string ReadText(const std::string& file);
    static std::vector<std::string> FilesIn(const std::string& folder);

    template <SettingsAsset T>
    static const T& Settings();

    // Null when there is none of that name.
    template <LibraryAsset T>
    static const T* Find(std::string_view name);

    // For names written in the code, which must exist.
    template <LibraryAsset T>
    static const T& Named(std::string_view name);

    template <LibraryAsset T>
    static std::vector<const T*> All();

private:
    struct Entry {
        std::shared_ptr<const JsonDocument> Document;
        std::optional<JsonIn> Json;
        std::shared_ptr<const void> Value;
        bool IsBeingRead = false;
    };
    using Library = std::map<std::string, Entry, std::less<>>;
    using Loader = void (*)();

    static std::map<std::string, Loader>& Loaders();
    static Library& LibraryIn(std::string_view folder);
    [[noreturn]] static void ThrowMissing(std::string_view folder, std::string_view name);

    // Mentioning one of these enrols its type with `LoadAll` before `main` runs.
    template <SettingsAsset T>
    static inline const bool IsSettingsEnrolled =
        Loaders().emplace(T::AssetFile, [] { Settings<T>(); }).second;
    template <LibraryAsset T>
    static inline const bool IsLibraryEnrolled =
        Loaders().emplace(T::AssetFolder, [] { All<T>(); }).second;

    std::string _folder;
    std::map<std::string_view, std::shared_ptr<const void>> _settings;
    std::map<std::string_view, Library> _libraries;
};

template <SettingsAsset T>
const T& Assets::Settings() {
    static_cast<void>(IsSettingsEnrolled<T>);
    std::shared_ptr<const void>& kept = Get()._settings[T::AssetFile];
    if (!kept) {
        const JsonDocument document(T::AssetFile, ReadText(T::AssetFile), Strictness::Strict);
        auto settings = std::make_shared<T>();
        Read(document.Root(), *settings);
        kept = std::move(settings);
    }
    return *static_cast<const T*>(kept.get());
}

template <LibraryAsset T>
const T* Assets::Find(std::string_view name) {
    static_cast<void>(IsLibraryEnrolled<T>);
    Library& library = LibraryIn(T::AssetFolder);
    const auto found = library.find(name);
    if (found == library.end()) {
        return nullptr;
    }
    Entry& entry = found->second;
    if (!entry.Value) {
        entry.Json->Require(!entry.IsBeingRead, "it refers to itself");
        entry.IsBeingRead = true;
        auto asset = std::make_shared<T>();
        asset->Name = name;
        Read(*entry.Json, *asset);
        entry = {.Value = std::move(asset)};
    }
    return static_cast<const T*>(entry.Value.get());
}

template <LibraryAsset T>
const T& Assets::Named(std::string_view name) {
    const T* asset = Find<T>(name);
    if (!asset) {
        ThrowMissing(T::AssetFolder, name);
    }
    return *asset;
}

template <LibraryAsset T>
std::vector<const T*> Assets::All() {
    std::vector<const T*> all;
    for (const auto& [name, entry] : LibraryIn(T::AssetFolder)) {
        all.push_back(Find<T>(name));
    }
    return all;
}

// A pointer to a library asset is written as that asset's name.
template <LibraryAsset T>
bool Read(const JsonIn& in, const T*& value) {
    std::string name;
    Read(in, name);
    value = Assets::Find<T>(name);
    return value || in.Reject("there is no \"" + name + "\" in " + T::AssetFolder + "/");
}
