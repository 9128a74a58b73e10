/*
 * Builds the services in the order of their members and fixes the order of work within a tick.
 */
#include "engine/Engine.h"

#include "engine/core/Lifecycle.h"

Engine::Engine(const EngineOptions& options)
    : _calendar(options.Now, options.UtcOffsetSeconds),
      _random(options.Seed),
      _assets(options.AssetsFolder),
      _store(options.DataFolder),
      _audio(options.SoundOutput),
      _screen(options.Pixels) {
    // Runs in the body, when all the services have been built.
    Assets::LoadAll();
}

void Engine::Tick() {
    // Time moves first, since the later steps read `Time::Delta()`. Destroyed objects are freed
    // last, after every step that might still use them.
    _time.Advance();
    _world.ActivateLoadedScene();
    _screen.Dispatch();
    OnServiceCallbacks.Raise();
    _world.StartComponents();
    _physics.Advance(Time::Delta());
    _world.Update();
    _world.StepTasks();
    _world.LateUpdate();
    _world.FreeDestroyed();
}

void Engine::SetFocus(bool hasFocus) {
    // A repeat of the current state stops here, so handlers hear of real changes only.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) {
        return;
    }
    if (!hasFocus) {
        _screen.LoseAllFingers();
    }
    _audio.SetSilenced(!hasFocus);
    events::Application::OnFocusChanged.Raise(hasFocus);
}
