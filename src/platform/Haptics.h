/*
 * Names the vibration patterns and the service that plays them; `Play` returns nothing, so callers
 * learn no outcome.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace platform {

NAMED_ENUM(HapticPattern, Light, Medium, Heavy, Selection, VeryLight, VeryVeryLight, Explode,
           Ringtone);

// The device's vibration motor.
class Haptics : public Service<Haptics> {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace platform
