/*
 * Sets up the GL state that drawing relies on and keeps what the passes draw with. Programs are
 * built on first use, and meshes and pictures are uploaded when first asked for, while BeginFrame
 * zeroes the figures and drops copies whose originals have gone.
 */
#include "engine/render/gl/Device.h"

namespace gl {

Device::Device() {
    // In left-handed space, a triangle that faces the camera runs clockwise.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Whatever is blended has its alpha multiplied in already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::BeginFrame() {
    Stats = {};
    _meshes.Sweep();
    _pictures.Sweep();
}

const Program& Device::Use(const std::string& shader, const std::string& switches) {
    // Each pair of shader and switches has its own entry, built only when the pair is new.
    const Program& program =
        _programs.try_emplace({shader, switches}, shader, switches).first->second;
    program.Use();
    return program;
}

const Texture& Device::TextureOf(const PicturePtr& picture) {
    return _pictures.Of(picture,
                        [&] { return std::make_unique<Texture>(std::span(picture.get(), 1)); });
}

void Device::Draw(const MeshPtr& mesh) {
    const auto upload = [&] {
        auto geometry = std::make_unique<Geometry>();
        geometry->Upload(*mesh);
        return geometry;
    };
    _meshes.Of(mesh, upload).Draw(Stats);
}

void Device::DrawEverywhere() {
    // Core GL draws nothing without a vertex array bound, even for a shader that reads no
    // attributes.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Stats.DrawCalls;
    ++Stats.Triangles;
}

}  // namespace gl
