/*
 * Reads and replaces whole files, finds the program's folder through /proc, and owns temporary
 * folders from creation to removal.
 */
#include "engine/core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Ensure.h"

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
    // Written beside the target, since a rename replaces a file in one step only within one file
    // system.
    const std::string fresh = path + ".new";
    const int file = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return false;
    }
    bool isWritten = true;
    for (size_t done = 0; isWritten && done < content.size();) {
        // A write may take only part of the data, so the loop goes on from there.
        const ssize_t written = write(file, content.data() + done, content.size() - done);
        isWritten = written > 0;
        done += isWritten ? static_cast<size_t>(written) : 0;
    }
    // Without this flush before the rename, a power cut could leave the new name on data that
    // never reached the disk.
    isWritten = isWritten && fsync(file) == 0;
    // close comes first so that it runs even after a failed write.
    isWritten = close(file) == 0 && isWritten;
    std::error_code error;
    if (isWritten) {
        fs::rename(fresh, path, error);
    }
    if (!isWritten || error) {
        fs::remove(fresh, error);
        return false;
    }
    return true;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "trovenna-XXXXXX") {
    // Replaces the X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data())) {
        throw FatalError("cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing, which would end the program
    // in a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}
