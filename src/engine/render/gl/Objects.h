#pragma once

#include <span>
#include <utility>

#include <epoxy/gl.h>

#include "engine/model/Mesh.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Picture.h"

// Owners of OpenGL objects.
namespace gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

class Name {
public:
    explicit Name(Kind kind);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator GLuint() const { return _name; }

private:
    Kind _kind;
    GLuint _name = 0;
};

// The texture units, as the shaders name them.
enum class Slot { Main, Second, Shade, Shadow };

class Texture {
public:
    // Without pixels yet, and without mipmaps unless `levels` asks for them.
    Texture(Int2 size, GLenum format, int levels = 1);
    // Repeating and mipmapped; several pictures of one size make an array.
    explicit Texture(std::span<const Picture> pictures, GLenum target = GL_TEXTURE_2D);

    void Bind(Slot slot) const;
    void SetWrap(GLint wrap) const;
    GLuint Id() const { return _name; }

private:
    void SetFilter(int levels) const;

    Name _name{Kind::Texture};
    GLenum _target = GL_TEXTURE_2D;
};

// Something to draw into, with depth and stencil. What was drawn is read from its texture.
class Target {
public:
    Target(Int2 size, int samples);

    Int2 Size() const { return _size; }
    int Samples() const { return _samples; }
    const Texture& Result() const { return _result; }

    void Begin() const;
    // Averages the samples into the texture, which is then what is drawn into and read from.
    void Resolve() const;

private:
    Int2 _size;
    int _samples;
    Texture _result;
    Name _color{Kind::Renderbuffer};
    Name _depth{Kind::Renderbuffer};
    Name _drawn{Kind::Framebuffer};
    Name _resolved{Kind::Framebuffer};
};

struct Attribute {
    int Count;
    GLenum Type;
    size_t Offset;
};

// Indexed triangles. Attributes take the shader's locations in their order.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);
    // For the vertices of a `Mesh`.
    Geometry();

    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                GLenum usage);
    void Upload(const Mesh& mesh, GLenum usage = GL_STATIC_DRAW) {
        Upload(std::as_bytes(std::span(mesh.Vertices)), mesh.Indices, usage);
    }

    void Draw(FrameStats& stats) const { Draw(stats, 0, _indexCount); }
    void Draw(FrameStats& stats, size_t firstIndex, size_t indexCount) const;

private:
    Name _array{Kind::VertexArray};
    Name _vertices{Kind::Buffer};
    Name _indices{Kind::Buffer};
    size_t _indexCount = 0;
};

}  // namespace gl
