#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Roster.h"

// What a camera drew, for the interface to show.
struct RenderTexture {
    Int2 Size{512};
};

// A view of the world from its object. Cameras draw in ascending `Order`.
class Camera final : public Rostered<Camera> {
public:
    enum class Backdrop {
        Sky,
        // What earlier cameras drew, all of it behind whatever this one draws.
        Underlying,
        Transparent
    };

    LayerMask Shows = Layers::Visible;
    Backdrop Behind = Backdrop::Sky;
    int Order = 0;
    // Vertical, in degrees.
    float FieldOfView = 62;
    float Near = 0.08f;
    float Far = 400;
    // With none it draws to the screen.
    std::shared_ptr<const RenderTexture> Target;
    // Within this many metres, meshes marked `SeenThrough` show where they are hidden, fading out
    // towards it. With 0 none do.
    float SeeThroughReach = 0;

    // A pass over the finished picture. Both are percentages; 0 changes nothing.
    struct Grading {
        int Brightness = 0;
        int Contrast = 0;
    };
    std::optional<Grading> Grade;

    // A world plane, its normal and its offset (n . p + w = 0): only what lies on the side that
    // the normal faces is drawn, as though the camera looked through a window in it. It counts only
    // while the camera stands on the other side.
    std::optional<Vec4> ClipPlane;

    // From the world to clip space, for a picture of that width over height.
    Mat4 ViewProjection(float aspect) const;

    // The first of the cameras that draw to the screen, if any draws.
    static const Camera* First();
};
