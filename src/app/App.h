#pragma once

#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"

struct AppOptions {
    EngineOptions Engine;
    platform::Locale Locale;
    platform::Conditions Outside;
};

// One run of the whole game, from the boot scene on. It needs no window, and when it is destroyed
// nothing of it is left, so another can follow in the same process.
class App {
public:
    explicit App(const AppOptions& options);

    void Tick() { _engine.Tick(); }
    void SetFocus(bool hasFocus) { _engine.SetFocus(hasFocus); }
    // Says that the game is being closed in good order. Without it, the end is like a power cut.
    void Quit();

    platform::Surroundings& Surroundings() { return _platform.Around; }

private:
    platform::DesktopPlatform _platform;
    Engine _engine;
    Subscription _serviceCallbacks;
};
