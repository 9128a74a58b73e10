/*
 * Creates and frees OpenGL objects and builds textures, render targets and indexed meshes on them,
 * so a context must be current whenever one is made, used or destroyed. Most calls here act on
 * whatever is bound, so each method binds first, and the bindings it leaves behind are part of its
 * effect. A target is used in the order `Begin`, drawing, `Resolve`, and then its texture is read.
 * A geometry must be given its data by `Upload` before `Draw` has anything to show.
 */
#include "engine/render/gl/Objects.h"

#include <bit>

namespace gl {

// The kind's number picks the function, so this table and the one in the destructor must keep the
// order of `Kind`.
Name::Name(Kind kind) : _kind(kind) {
    const PFNGLGENBUFFERSPROC generators[] = {glGenBuffers, glGenVertexArrays, glGenTextures,
                                              glGenRenderbuffers, glGenFramebuffers};
    generators[static_cast<int>(kind)](1, &_name);
}

Name::~Name() {
    const PFNGLDELETEBUFFERSPROC deleters[] = {glDeleteBuffers, glDeleteVertexArrays,
                                               glDeleteTextures, glDeleteRenderbuffers,
                                               glDeleteFramebuffers};
    deleters[static_cast<int>(_kind)](1, &_name);
}

// The storage is immutable: size, format and level count are fixed here, and only the contents can
// change later.
Texture::Texture(Int2 size, GLenum format, int levels) {
    Bind(Slot::Main);
    glTexStorage2D(_target, levels, format, size.x, size.y);
    SetFilter(levels);
    SetWrap(GL_CLAMP_TO_EDGE);
}

// Needs at least one picture. The first one's size is used for all, so every other must hold as
// many pixels.
Texture::Texture(std::span<const Picture> pictures, GLenum target) : _target(target) {
    Bind(Slot::Main);
    const Int2 size = pictures.front().Size;
    // The number of halvings down to one pixel, counting the full size: a width of 256 gives 9
    // levels, 256 to 1. Only the width counts, so a taller picture in an array stops short of its
    // smallest levels.
    const int levels = std::bit_width(static_cast<unsigned>(size.x));
    if (target == GL_TEXTURE_2D) {
        glTexImage2D(target, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pictures.front().Pixels.data());
    } else {
        glTexStorage3D(target, levels, GL_RGBA8, size.x, size.y,
                       static_cast<GLsizei>(pictures.size()));
        for (int layer = 0; layer < std::ssize(pictures); ++layer) {
            glTexSubImage3D(target, 0, 0, 0, layer, size.x, size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            pictures[layer].Pixels.data());
        }
    }
    // For a single picture this also allocates the smaller levels; an array already has room for
    // them. Wrapping is not set, which leaves GL's default of repeating.
    glGenerateMipmap(target);
    SetFilter(levels);
}

// The unit stays active, so parameter calls that follow reach this texture.
void Texture::Bind(Slot slot) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(slot));
    glBindTexture(_target, _name);
}

// Does not bind, so the texture must already be bound on the active unit.
void Texture::SetFilter(int levels) const {
    glTexParameteri(_target, GL_TEXTURE_MIN_FILTER,
                    levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Texture::SetWrap(GLint wrap) const {
    // This replaces whatever texture the main slot held.
    Bind(Slot::Main);
    glTexParameteri(_target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(_target, GL_TEXTURE_WRAP_T, wrap);
}

// With several samples, drawing goes to `_drawn` and its renderbuffers, and `_resolved` holds only
// the texture. With one sample, `_resolved` serves for both and `_drawn` stays unused.
Target::Target(Int2 size, int samples) : _size(size), _samples(samples), _result(size, GL_RGBA8) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero asks for ordinary storage, which must match the single-sampled texture beside it;
        // mixed sample counts would make the framebuffer incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x,
                                         size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _result.Id(), 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
        attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    // Depth goes to the framebuffer bound last, the one that `Begin` picks. After resolving
    // several samples, `_resolved` therefore has no depth or stencil.
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Target::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _drawn : _resolved);
    // The viewport does not follow the framebuffer by itself. Nothing is cleared here.
    glViewport(0, 0, _size.x, _size.y);
}

void Target::Resolve() const {
    if (_samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
        // Only colour is copied, between equal rectangles, since a multisampled source cannot be
        // scaled.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
}

// The vertex array remembers the attributes, the vertex buffer behind each and the index buffer,
// so drawing needs to bind only the array.
Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Whole-number types are normalized: an unsigned byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(offset));
        ++location;
    }
}

Geometry::Geometry()
    : Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                {4, GL_BYTE, offsetof(Vertex, Normal)},
                                {4, GL_BYTE, offsetof(Vertex, Outward)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Paint)}}) {}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                      GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so binding the array first is what
    // directs the indices to `_indices`.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), usage);
    _indexCount = indices.size();
}

void Geometry::Draw(FrameStats& stats, size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) {
        return;
    }
    glBindVertexArray(_array);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    ++stats.DrawCalls;
    stats.Triangles += indexCount / 3;
}

}  // namespace gl
