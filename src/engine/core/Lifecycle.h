#pragma once

#include "engine/core/Event.h"

// What the operating system tells the running app.
namespace events::Application {

inline Event<bool> OnFocusChanged;
inline Event<> OnQuit;

}  // namespace events::Application
