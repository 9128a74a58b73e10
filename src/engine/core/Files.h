#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file whole or leaves it as it was, even when the power fails on the way.
bool WriteFileAtomically(const std::string& path, std::string_view content);
// The folder that holds the running program.
std::string ProgramFolder();

// A fresh folder that is removed, with everything in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
