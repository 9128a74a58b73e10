#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFile(const std::string& path);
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
