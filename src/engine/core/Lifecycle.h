#pragma once

#include "engine/core/Event.h"

// What the operating system tells the running app.
namespace events::Application {

inline Event<bool> OnFocusChanged;
// No tick will come for a while, and perhaps never again.
inline Event<> OnPause;
inline Event<> OnQuit;

}  // namespace events::Application
