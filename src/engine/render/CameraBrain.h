#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

// Moves a real camera to whichever `VirtualCamera` has the view. Attach it after everything that
// moves one of those in `LateUpdate`.
class CameraBrain final : public Component {
public:
    explicit CameraBrain(Camera& camera) : _camera(camera) {}

private:
    struct Shot {
        Vec3 Position{0};
        Quat Rotation{1, 0, 0, 0};
        float FieldOfView = 62;
    };

    void LateUpdate() override;
    void BeginBlend(VirtualCamera& next);
    Quat Shake(const VirtualCamera& source);

    Camera& _camera;
    Ref<VirtualCamera> _source;
    Shot _from;
    float _blendSeconds = 0;
    float _sinceChange = 0;
    float _shakePhase = 0;
};
