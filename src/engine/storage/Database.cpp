/*
 * Wraps one SQLite connection behind `Run`, which prepares, binds, steps and finalizes a single
 * statement. Failures come back as false, with code and message kept until the next failure, so
 * ask about them right after the call. Row views point into SQLite's memory and last only for the
 * `onRow` call.
 */
#include "engine/storage/Database.h"

#include <sqlite3.h>

Database::Database(const std::string& path) {
    // A failed open still gives a handle, on which every statement fails with the reason.
    sqlite3_open_v2(path.c_str(), &_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Without sharing, the write-ahead log needs no memory-mapped file, which a full disk refuses.
    Run("PRAGMA locking_mode = EXCLUSIVE");
}

Database::~Database() {
    sqlite3_close(_handle);
}

bool Database::Run(const char* sql, std::initializer_list<std::string_view> arguments,
                   const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        int number = 0;
        for (const std::string_view argument : arguments) {
            // A null pointer would bind SQL NULL instead of empty text.
            const char* bytes = argument.empty() ? "" : argument.data();
            // Parameters count from 1. Nothing is copied, so the arguments must live until
            // `sqlite3_finalize`.
            sqlite3_bind_text(statement, ++number, bytes, static_cast<int>(argument.size()),
                              SQLITE_STATIC);
        }
        Row row(sqlite3_column_count(statement));
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < std::ssize(row); ++column) {
                const auto* bytes =
                    static_cast<const char*>(sqlite3_column_blob(statement, column));
                row[column] = {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
            }
            if (onRow) {
                onRow(row);
            }
        }
    }
    if (code != SQLITE_DONE) {
        _lastCode = code;
        _lastError = sqlite3_errmsg(_handle);
    }
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
}

// Extended result codes are off by default, so the various I/O errors all arrive as
// `SQLITE_IOERR`.
bool Database::IsFailureOutsideFile() const {
    return _lastCode == SQLITE_IOERR || _lastCode == SQLITE_FULL || _lastCode == SQLITE_CANTOPEN ||
           _lastCode == SQLITE_BUSY || _lastCode == SQLITE_PERM;
}
