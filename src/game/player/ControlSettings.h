#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Fields.h"

struct ControlSettings {
    static constexpr const char* AssetFile = "tuning/controls.json";

    // Degrees for a swipe as long as the look pad's radius.
    Vec2 MobileMouseSensitivity{1};
    float MaxWalkSpeed = 5;
    // Bobs of the head a second, and its height through one of them.
    float HeadFloatSpeed = 1.3f;
    Curve<float> HeadBobFloatingCurve{{{0, 1}}};

    // Of the view, when a bomb goes off close by.
    float ShakeStartAmplitude = 1;
    float ShakeStartFrequency = 1;
    float ShakeTime = 0.2f;
};
FIELDS(ControlSettings, MobileMouseSensitivity, MaxWalkSpeed, HeadFloatSpeed, HeadBobFloatingCurve,
       ShakeStartAmplitude, ShakeStartFrequency, ShakeTime);
