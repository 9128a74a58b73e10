#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Roster.h"

// A lamp that shines all around its object. Only those nearest to a camera light its view.
class PointLight final : public Rostered<PointLight> {
public:
    Color Tint;
    float Intensity = 1;
    float Range = 8;
};

// The main light, which shines along its object's forward.
class SunLight final : public Rostered<SunLight> {
public:
    Color Tint;
    float Intensity = 1;
};

// Darkens whatever lies below its object, the more the further down.
class VerticalFog final : public Rostered<VerticalFog> {};
