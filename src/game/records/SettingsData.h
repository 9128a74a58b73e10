/*
 * Holds the player's settings, which can be copied and compared as a whole and have their
 * sensitivity brought into range after loading.
 */
#pragma once

#include "game/records/Basics.h"

struct SettingsData {
    static constexpr int MaxSensivityLevel = 9;

    bool Sound = true;
    bool Vibrate = true;
    // The stick follows the finger.
    bool Joystick = true;
    QualityTypes Quality = QualityTypes::Low;
    bool RateDone = false;
    int SensivityLevel = 5;
    bool AutoAim = true;
    bool Music = true;

    void Copy(const SettingsData& other) { *this = other; }
    // Compares every field, RateDone included, so it can differ even when the visible options
    // match.
    bool IsEqual(const SettingsData& other) const { return *this == other; }
    bool operator==(const SettingsData&) const = default;

    void AfterRead(const JsonIn&) {
        // The lowest level is 1, not 0: a saved 0 becomes 1 and a saved 12 becomes 9.
        SensivityLevel = std::clamp(SensivityLevel, 1, MaxSensivityLevel);
    }
};
FIELDS(SettingsData, Sound, Vibrate, Joystick, Quality, RateDone, SensivityLevel, AutoAim, Music);
