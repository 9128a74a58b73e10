/*
 * Creates the folder, opens it and takes an exclusive `flock` on the descriptor, which lasts until
 * the descriptor is closed.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Ensure.h"

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) == 0) {
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    // Still -1 if creating, checking or opening failed. Unless `error` is set, `errno` comes from
    // `access` or `open`.
    if (_descriptor < 0) {
        throw FatalError(fmt::format("cannot write to the data folder {}: {}", folder,
                                     error ? error.message() : std::strerror(errno)));
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(_descriptor);
        throw FatalError(fmt::format("another copy of the game is using {}", folder));
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

void FolderLock::SyncFolder() const {
    fsync(_descriptor);
}
