/*
 * Starts the game only once the platform, the engine and the subscription that lets the platform
 * deliver its callbacks during a tick all exist.
 */
#include "app/App.h"

#include "engine/core/Lifecycle.h"
#include "game/scenes/Scenes.h"

App::App(const AppOptions& options)
    : _platform(options.Locale, options.Outside, options.Engine.DataFolder),
      _engine(options.Engine),
      _serviceCallbacks(_engine.OnServiceCallbacks.Subscribe([this] { _platform.Deliver(); })) {
    StartGame();
}

void App::Quit() {
    events::Application::OnQuit.Raise();
}
