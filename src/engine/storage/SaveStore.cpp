/*
 * Keeps keyed values in an SQLite file with a checksum for each, plus a backup copy. `Stage`
 * collects changes in memory, `Load` and `Each` see them at once, and `Commit` writes them in one
 * transaction. Construction checks the save and replaces a missing or damaged one from the backup,
 * or with an empty table. Damaged files are renamed, not deleted.
 */
#include "engine/storage/SaveStore.h"

#include <filesystem>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// `IsSound` compares this text with what the file stores, so even a changed space would make
// existing saves count as damaged.
constexpr const char* CreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY, value BLOB NOT NULL, checksum TEXT NOT NULL)";
// Fails when a damaged header has turned the file read-only.
constexpr const char* WriteNothing = "DELETE FROM entries WHERE key IS NULL";
// SQLite may keep a log or journal beside a database. One left behind could be taken for part of a
// new file of the same name.
constexpr const char* Companions[] = {"-wal", "-journal", ""};

// SQLite notices damage to its own structure, but not a changed byte within a value. FNV-1a.
std::string Checksum(std::string_view key, std::string_view value) {
    uint64_t hash = 0xCBF29CE484222325;
    // The separator keeps pairs apart: `ab` with `c` hashes `ab=c`, while `a` with `bc` hashes
    // `a=bc`. Hashing the key also exposes a value stored under the wrong one.
    for (const std::string_view bytes : {key, std::string_view("="), value}) {
        for (const char byte : bytes) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
        }
    }
    return fmt::format("{:016x}", hash);
}

// False means damaged, and lets the caller move the file aside; trouble with access or the disk
// throws. A file without the table fails the first query and counts as damaged.
bool IsSound(const std::string& path) {
    if (access(path.c_str(), R_OK | W_OK) != 0) {
        throw FatalError(fmt::format("cannot read and write {}", path));
    }
    Database database(path);
    bool isIntact = true;
    const auto checkStructure = [&](const Database::Row& row) { isIntact &= row[0] == "ok"; };
    const auto checkEntry = [&](const Database::Row& row) {
        isIntact &= Checksum(row[0], row[1]) == row[2];
    };
    const auto checkTable = [&](const Database::Row& row) { isIntact &= row[0] == CreateTable; };
    const bool isReadable =
        database.Run("SELECT key, value, checksum FROM entries", {}, checkEntry) &&
        database.Run("SELECT sql FROM sqlite_master WHERE type = 'table'", {}, checkTable) &&
        database.Run("PRAGMA integrity_check", {}, checkStructure) && database.Run(WriteNothing);
    if (!isReadable && database.IsFailureOutsideFile()) {
        // Nothing says the file is damaged, so it must not be replaced by an older one.
        throw FatalError(fmt::format("cannot read {}: {}", path, database.LastError()));
    }
    return isReadable && isIntact;
}

}  // namespace

SaveStore::SaveStore(const std::string& folder)
    : _lock(folder),
      _folder(folder),
      _path(folder + "/save.db"),
      _backupPath(folder + "/save.backup.db") {
    if (!fs::exists(_path) || !IsSound(_path)) {
        Repair();
    }
    Open();
}

void SaveStore::Open() {
    _database = std::make_unique<Database>(_path);
    // A commit is on the disk when it returns.
    _database->Run("PRAGMA journal_mode = WAL");
    _database->Run("PRAGMA synchronous = FULL");
    // It goes on into the file at once, since SQLite drops a damaged log without a word.
    _database->Run("PRAGMA wal_autocheckpoint = 1");
}

void SaveStore::Reject() {
    // Closed first, as it holds the file exclusively while `Repair` moves and replaces it.
    _database.reset();
    _staged.clear();
    // When the rejected save came from the backup, that is set aside too, and `Repair` starts with
    // an empty table.
    if (_recovery == Recovery::FromBackup) {
        MoveAside(_backupPath);
    }
    Repair();
    Open();
}

void SaveStore::Repair() {
    // Taken before the files move. On a first run neither exists, and `_recovery` stays as it was.
    const bool hadSave = fs::exists(_path) || fs::exists(_backupPath);
    MoveAside(_path);
    const bool hasBackup = fs::exists(_backupPath) && IsSound(_backupPath);
    if (!hasBackup) {
        MoveAside(_backupPath);
    }
    Database source(hasBackup ? _backupPath : ":memory:");
    if (!hasBackup) {
        source.Run(CreateTable);
    }
    if (!CopyInto(source, _path)) {
        throw FatalError(fmt::format("cannot write {}: {}", _path, source.LastError()));
    }
    if (hadSave) {
        _recovery = hasBackup ? Recovery::FromBackup : Recovery::StartedFresh;
    }
}

void SaveStore::MoveAside(const std::string& path) const {
    int number = 1;
    const auto aside = [&] { return fmt::format("{}.damaged-{}", path, number); };
    // The log is checked too, since it may have been moved without its database. With `damaged-1`
    // taken, the next is `damaged-2`.
    while (fs::exists(aside()) || fs::exists(aside() + "-wal")) {
        ++number;
    }
    for (const char* suffix : Companions) {
        if (fs::exists(path + suffix)) {
            fs::rename(path + suffix, aside() + suffix);
            Log::Warning("{}{} cannot be read and is kept as {}{}", path, suffix, aside(), suffix);
        }
    }
}

// Through a temporary file, so that `path` is never half written.
bool SaveStore::CopyInto(Database& source, const std::string& path) const {
    const std::string temporary = path + ".new";
    std::error_code error;
    // `VACUUM INTO` refuses a target that already has content, such as one left by an interrupted
    // copy.
    for (const char* suffix : Companions) {
        fs::remove(temporary + suffix, error);
    }
    if (!source.Run("VACUUM INTO ?", {temporary})) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    _lock.SyncFolder();
    return !error;
}

std::optional<std::string> SaveStore::Load(const std::string& key) const {
    // A staged deletion is an empty optional, which hides the stored value.
    if (const auto staged = _staged.find(key); staged != _staged.end()) {
        return staged->second;
    }
    std::optional<std::string> value;
    const auto take = [&](const Database::Row& row) { value = row[0]; };
    // Going on without the value would have it overwritten by a fresh one.
    if (!_database->Run("SELECT value FROM entries WHERE key = ?", {key}, take)) {
        throw FatalError(fmt::format("cannot read {}: {}", _path, _database->LastError()));
    }
    return value;
}

void SaveStore::Each(const std::string& prefix,
                     const std::function<void(std::string_view, std::string_view)>& visit) const {
    // Upper bound of the range: for `slot/` it takes in `slot/1` and leaves out `slou`. The
    // character after the prefix must sort below 0x7F.
    const std::string end = prefix + '\x7F';
    const auto take = [&](const Database::Row& row) {
        if (!_staged.contains(row[0])) {
            visit(row[0], row[1]);
        }
    };
    if (!_database->Run("SELECT key, value FROM entries WHERE key >= ? AND key < ?", {prefix, end},
                        take)) {
        throw FatalError(fmt::format("cannot read {}: {}", _path, _database->LastError()));
    }
    for (const auto& [key, value] : _staged) {
        if (value && key.starts_with(prefix)) {
            visit(key, *value);
        }
    }
}

void SaveStore::Stage(std::string key, std::optional<std::string> value) {
    _staged.insert_or_assign(std::move(key), std::move(value));
}

bool SaveStore::Commit() {
    const auto write = [this](const auto& entry) {
        const auto& [key, value] = entry;
        if (!value) {
            return _database->Run("DELETE FROM entries WHERE key = ?", {key});
        }
        return _database->Run("REPLACE INTO entries VALUES (?, CAST(? AS BLOB), ?)",
                              {key, *value, Checksum(key, *value)});
    };
    if (_database->Run("BEGIN") && std::all_of(_staged.begin(), _staged.end(), write) &&
        _database->Run("COMMIT")) {
        // Cleared only after the commit; a failure keeps the changes for the next try.
        _staged.clear();
        return true;
    }
    Log::Warning("Cannot write {}: {}", _path, _database->LastError());
    _database->Run("ROLLBACK");
    return false;
}

// Copies what is committed, not what is staged. A failed copy leaves the former backup in place.
void SaveStore::KeepBackup() {
    if (!CopyInto(*_database, _backupPath)) {
        Log::Warning("Cannot write {}: {}", _backupPath, _database->LastError());
    }
}

// Staged changes would come back at the next `Commit`, and the backup at the next `Repair`, so
// both go along with the entries.
void SaveStore::EraseAll() {
    _staged.clear();
    _database->Run("DELETE FROM entries");
    std::error_code ignored;
    fs::remove(_backupPath, ignored);
}

// While refusing, a write fails within SQLite, so `Commit` returns false and keeps what is staged.
void SaveStore::RefuseWrites(bool isRefusing) {
    _database->Run(isRefusing ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
}
