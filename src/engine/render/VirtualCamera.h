#pragma once

#include "engine/scene/Roster.h"

// A place to look from. The one enabled last has the view, and gives it back when it is disabled.
class VirtualCamera final : public Rostered<VirtualCamera> {
public:
    float FieldOfView = 62;
    // How long the view takes to move here, and away again.
    float BlendSeconds = 0.5f;
    // Shake: degrees, and swings a second.
    float AmplitudeGain = 0;
    float FrequencyGain = 0;
};
