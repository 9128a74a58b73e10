#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Files.h"

// A component with no behaviour of its own, to own routines, tweens and subscriptions.
class Host final : public Component {};

// The engine with an empty scene, and none of the game.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(Audio::Output sound = Audio::Output::None)
        : _engine({.DataFolder = _folder.Path(), .SoundOutput = sound}) {}

    void Tick(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            _engine.Tick();
        }
    }

    void Wait(float seconds) { Tick(RoundToInt(seconds * Time::TicksPerSecond)); }

    static Object& Scene() { return World::Get().Scene(); }

    // Awake at once, on an object of its own.
    template <class T = Host, class... Args>
    static T& Spawn(Args&&... args) {
        T& component = Scene().AddChild("").Attach<T>(std::forward<Args>(args)...);
        component.Owner().Wake();
        return component;
    }

    TemporaryFolder _folder;
    Engine _engine;
};
