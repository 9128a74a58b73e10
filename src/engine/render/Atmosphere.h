#pragma once

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/scene/Roster.h"

struct AtmosphereSettings {
    Color ColorTop = Color::Hex(0x3D9BE9);
    Color ColorMiddle = Color::Hex(0x8FD0F7);
    // At the horizon; distant things fade into it.
    Color ColorBottom = Color::Hex(0xDDF1F7);
    Color SunColor = Color::Hex(0xFFF3C4);
    Color CloudsColor;
    // The light in the shade, from above and from below. `Ambient` multiplies both.
    Color SkyLight = Color::Hex(0x9AA8C4);
    Color GroundLight = Color::Hex(0x80786A);
    Color Ambient;
    // Where the haze begins, and where it is thickest.
    Vec2 HazeRange{25, 240};
    // What distance fades into below the ground.
    Color CaveColor = Color::Hex(0x241A1C);
};
FIELDS(AtmosphereSettings, ColorTop, ColorMiddle, ColorBottom, SunColor, CloudsColor, SkyLight,
       GroundLight, Ambient, HazeRange, CaveColor);

// The sky, the haze and the light in the shade of a scene.
class Atmosphere final : public Rostered<Atmosphere>, public AtmosphereSettings {
public:
    explicit Atmosphere(const AtmosphereSettings& settings) : AtmosphereSettings(settings) {}
};
