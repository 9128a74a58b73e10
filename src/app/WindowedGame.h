#pragma once

#include <string>

// Opens the window and plays until it is closed.
void PlayInWindow(const std::string& dataFolder);
