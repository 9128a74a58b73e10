/*
 * Gives static access to the player's choices, which are read from and written straight into
 * SaveSystem's record. The setters neither save nor raise an event, so whatever applies a choice
 * must be told separately, as QualitySystem is by the button click.
 */
#pragma once

#include "game/foundation/SaveSystem.h"

// The player's choices. They live in the record, and the next save keeps them.
class Settings final : public SingletonBehaviourDontDestroy<Settings> {
public:
    static bool Sound() { return Choices().Sound; }
    static bool Music() { return Choices().Music; }
    static bool Vibrate() { return Choices().Vibrate; }
    static bool Joystick() { return Choices().Joystick; }
    static QualityTypes Quality() { return Choices().Quality; }
    static int SensivityLevel() { return Choices().SensivityLevel; }

    static void UpdateSound(bool isOn) { Choices().Sound = isOn; }
    static void UpdateMusic(bool isOn) { Choices().Music = isOn; }
    static void UpdateVibrate(bool isOn) { Choices().Vibrate = isOn; }
    static void UpdateJoystick(bool isDynamic) { Choices().Joystick = isDynamic; }
    static void UpdateQuality(QualityTypes quality) { Choices().Quality = quality; }
    static void UpdateSensitivty(int level) { Choices().SensivityLevel = level; }

private:
    // Goes through SaveSystem's Ensure, so no choice can be read or changed before the save system
    // wakes.
    static SettingsData& Choices() { return SaveSystem::Settings(); }
};
