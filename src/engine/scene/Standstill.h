#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

// Stops game time and hushes the sound for as long as it lives: for what covers the whole game.
class Standstill {
public:
    Standstill() {
        Time::Get().Hold();
        Audio::Get().Hush();
    }
    // The game may be ending, and its clock and sound with it.
    ~Standstill() {
        if (Time::Exists()) {
            Time::Get().Release();
        }
        if (Audio::Exists()) {
            Audio::Get().Unhush();
        }
    }
    Standstill(const Standstill&) = delete;
    Standstill& operator=(const Standstill&) = delete;
};
