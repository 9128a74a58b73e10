#pragma once

#include <cstdint>

#include "engine/core/Service.h"

// Game time is scaled and stands still in the pause menu; real time always runs.
enum class Clock { Game, Real };

// Both clocks. They advance in fixed ticks, whatever the machine's speed.
class Time : public Service<Time> {
public:
    static constexpr int TicksPerSecond = 60;
    static constexpr double TickSeconds = 1.0 / TicksPerSecond;
    static constexpr float DefaultPhysicsStep = 0.02f;

    // Seconds since the start.
    static float Now(Clock clock = Clock::Game) { return static_cast<float>(Exact(clock)); }
    static double Exact(Clock clock) {
        return clock == Clock::Game ? Get()._game : Get()._ticks * TickSeconds;
    }
    // Allows for the rounding in a sum of ticks, so that a wait of 1 s takes 60 of them.
    static bool HasReached(double moment, Clock clock) { return Exact(clock) >= moment - 1e-6; }

    // The length of the current tick.
    static float Delta(Clock clock = Clock::Game) {
        return clock == Clock::Game ? Get()._delta : static_cast<float>(TickSeconds);
    }
    static int64_t Ticks() { return Get()._ticks; }

    // As it was set; while a hold is kept, game time stands still whatever the scale.
    static float Scale() { return Get()._scale; }
    static void SetScale(float scale) { Get()._scale = scale; }
    static bool IsHeld() { return Get()._holds > 0; }
    static float PhysicsStep() { return Get()._physicsStep; }
    static void SetPhysicsStep(float seconds) { Get()._physicsStep = seconds; }

    void Advance() {
        const float scale = _holds > 0 ? 0 : _scale;
        ++_ticks;
        _game += TickSeconds * scale;
        _delta = static_cast<float>(TickSeconds * scale);
    }

    // For what covers the whole game, such as an advertisement. Holds add up, so that one
    // ending cannot start the game under another, and none touches the scale that the game set.
    void Hold() { ++_holds; }
    void Release() { _holds = _holds > 0 ? _holds - 1 : 0; }

private:
    int64_t _ticks = 0;
    double _game = 0;
    float _delta = TickSeconds;
    float _scale = 1;
    int _holds = 0;
    float _physicsStep = DefaultPhysicsStep;
};
