#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "engine/scene/Object.h"

namespace {

// Moves the near plane onto `plane`, given in the camera's own space, and tilts the far plane so
// that nothing of the view is lost behind it.
Mat4 ClipNearAt(Mat4 projection, Vec4 plane) {
    const auto sign = [](float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; };
    const Vec4 farCorner = glm::inverse(projection) * Vec4(sign(plane.x), sign(plane.y), 1, 1);
    const Vec4 scaled = plane * (2 / glm::dot(plane, farCorner));
    const Vec4 depth = scaled - glm::row(projection, 3);
    return glm::row(projection, 2, depth);
}

}  // namespace

Mat4 Camera::ViewProjection(float aspect) const {
    const Mat4 toWorld = Compose(Owner().Position(), Owner().Rotation());
    Mat4 projection = glm::perspectiveLH_NO(FieldOfView * DegreesToRadians, aspect, Near, Far);
    if (ClipPlane) {
        // Planes go the other way from points.
        const Vec4 plane = glm::transpose(toWorld) * *ClipPlane;
        if (plane.w < 0) {
            projection = ClipNearAt(projection, plane);
        }
    }
    return projection * glm::inverse(toWorld);
}

const Camera* Camera::First() {
    const Camera* found = nullptr;
    for (const Camera* camera : Live()) {
        if (!camera->Target && (!found || camera->Order < found->Order)) {
            found = camera;
        }
    }
    return found;
}
