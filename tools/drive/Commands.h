#pragma once

#include "drive/Driver.h"

// The driver's text form: one command a line, and one line of JSON in answer.
class CommandLine {
public:
    explicit CommandLine(Driver& driver) : _driver(driver) {}

    std::string Answer(std::string_view line);
    bool HasQuit() const { return _hasQuit; }

private:
    Driver& _driver;
    bool _hasQuit = false;
};
