#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Objects.h"

namespace gl {

// What one camera sees, and in what light.
struct View {
    // The `Frame` block of common.glsl.
    struct Uniforms {
        Mat4 ViewProjection{1};
        Mat4 ShadowProjection{1};
        Vec4 Eye{0};
        Vec4 ToSun{0, 1, 0, 0};
        Vec4 SunLight{0};
        Vec4 SkyLight{0};
        Vec4 GroundLight{0};
        Vec4 Haze{0};
        Vec4 Cave{0};
        Vec4 HazeRange{0};
        Vec4 LightPositions[Quality::MostPointLights];
        Vec4 LightColors[Quality::MostPointLights];
    };

    static View Of(const Camera& camera, Int2 pixels);
    // Even, bright light on something at the origin, as for an icon.
    static View Studio(const Mat4& viewProjection, Vec3 eye, Int2 pixels);

    Vec3 Eye() const { return Values.Eye; }
    bool Sees(const Bounds& bounds) const;
    // The shader switches for lit things.
    std::string Switches() const;

    Uniforms Values;
    AtmosphereSettings Air;
    Quat Rotation{1, 0, 0, 0};
    Int2 Pixels{1};
    LayerMask Shows;
    bool HasShadowMap = false;
    bool HasPointLights = false;
    // It shows the world itself, whose things stand on the turf and in its shade.
    bool ShowsWorld = false;
    float SeeThroughReach = 0;
};

// Hands a view to the shaders.
class ViewBuffer {
public:
    void Load(const View& view) const;

private:
    Name _buffer{Kind::Buffer};
};

}  // namespace gl
