/*
 * Renders depth from the sun's direction into a square texture around a camera, then gives the
 * camera's view the matrix for reading it. The sun's values overwrite the shared uniform buffer on
 * the way, so the view must be loaded again before its own drawing.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/MeshPass.h"

namespace gl {

namespace {

// Half the map's width, so it covers 32 units.
constexpr float Reach = 16;
constexpr float DepthReach = 60;

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size), _depth(Int2(size), GL_DEPTH_COMPONENT16) {
    // Relies on the constructor of `_depth` having left it bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

void ShadowMap::Draw(Device& device, const ViewBuffer& buffer, View& view) const {
    const Quat rotation = LookRotation(-Vec3(view.Values.ToSun));
    const Vec3 ahead = view.Eye() + Flat(view.Rotation * Axis::Forward) * (Reach * 0.6f);
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = 2 * Reach / _size;
    // The snapping happens in the sun's axes, where texels lie, and is then turned back. A map of
    // 1024 has steps of 32 / 1024 = 0.03125.
    const Vec3 center = rotation * (glm::floor(glm::conjugate(rotation) * ahead / texel) * texel);
    const Mat4 projection = glm::orthoLH_NO(-Reach, Reach, -Reach, Reach, -DepthReach, DepthReach);

    View sun = view;
    sun.Values.ViewProjection = projection * glm::inverse(Compose(center, rotation));
    buffer.Load(sun);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size, _size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths back a little, so that lit surfaces do not shade themselves.
    glPolygonOffset(2, 4);
    MeshPass(device, sun).DrawShadowCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);

    _depth.Bind(Slot::Shadow);
    view.Values.ShadowProjection = sun.Values.ViewProjection;
    view.HasShadowMap = true;
}

}  // namespace gl
