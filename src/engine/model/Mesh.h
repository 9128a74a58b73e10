#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"

using Snorm4 = glm::vec<4, int8_t>;

inline Snorm4 ToSnorm(Vec3 direction, float w = 0) {
    return Snorm4(glm::round(Vec4(direction, w) * 127.0f));
}

struct Vertex {
    Vec3 Position{0};
    // w is how shiny the surface is.
    Snorm4 Normal{0};
    // The normal averaged over every face that meets here, along which an outline grows.
    Snorm4 Outward{0};
    // Alpha is how much it glows by itself.
    Bytes4 Paint{255, 255, 255, 0};
};

// Triangles wound so that the cross product of their first two sides points outwards.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    Bounds Extent;

    void Add(const Vertex& vertex) {
        Vertices.push_back(vertex);
        Extent.Include(vertex.Position);
    }

    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Indices.insert(Indices.end(), {a, b, c, a, c, d});
    }
    // The matrix may stretch and mirror.
    void Append(const Mesh& other, const Mat4& matrix);
    size_t TriangleCount() const { return Indices.size() / 3; }
};

using MeshPtr = std::shared_ptr<const Mesh>;
