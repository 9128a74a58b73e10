#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/Service.h"
#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

// Everything the game keeps, as values under keys in one file: save.db in the data folder.
//
// Changes are staged, then committed together or not at all. Staged changes can be read back and
// stay staged until a commit succeeds, so a full disk loses nothing while the game runs.
class SaveStore : public Service<SaveStore> {
public:
    // What had to be done because the file could not be read.
    enum class Recovery { None, FromBackup, StartedFresh };

    // A file that cannot be read is moved aside, and the backup takes its place.
    explicit SaveStore(const std::string& folder);

    Recovery RecoveryAtStart() const { return _recovery; }
    // For a file that is sound but holds nonsense: it is treated as one that cannot be read.
    void Reject();

    std::optional<std::string> Load(const std::string& key) const;
    void Each(const std::string& prefix,
              const std::function<void(std::string_view key, std::string_view value)>& visit) const;

    // No value erases the key.
    void Stage(std::string key, std::optional<std::string> value);
    bool Commit();

    // Copies what is committed, to fall back on.
    void KeepBackup();
    // Erases every key, and the backup.
    void EraseAll();
    // For seeing how the game copes with a full disk.
    void RefuseWrites(bool isRefusing);

    // The app's own data folder, which holds the file.
    const std::string& Folder() const { return _folder; }

private:
    void Open();
    void Repair();
    void MoveAside(const std::string& path) const;
    bool CopyInto(Database& source, const std::string& path) const;

    FolderLock _lock;
    std::string _folder;
    std::string _path;
    std::string _backupPath;
    std::unique_ptr<Database> _database;
    std::map<std::string, std::optional<std::string>, std::less<>> _staged;
    Recovery _recovery = Recovery::None;
};
