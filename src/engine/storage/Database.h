#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

// An open SQLite file. Every value goes in and comes out as bytes.
class Database {
public:
    using Row = std::vector<std::string_view>;

    // Creates the file when it is missing.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one statement, with its `?` filled from the arguments. False when it fails.
    bool Run(const char* sql, std::initializer_list<std::string_view> arguments = {},
             const std::function<void(const Row&)>& onRow = {});

    const std::string& LastError() const { return _lastError; }
    // The last failure lay with the disk or the system, and says nothing about the file's content.
    bool IsFailureOutsideFile() const;

private:
    sqlite3* _handle = nullptr;
    int _lastCode = 0;
    std::string _lastError;
};
