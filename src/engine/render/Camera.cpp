#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/Object.h"

Mat4 Camera::ViewProjection(float aspect) const {
    const Mat4 projection =
        glm::perspectiveLH_NO(FieldOfView * DegreesToRadians, aspect, Near, Far);
    return projection * glm::inverse(Compose(Owner().Position(), Owner().Rotation()));
}
