/*
 * Copies another mesh in, transformed, with its indices moved past the vertices already here.
 */
#include "engine/model/Mesh.h"

void Mesh::Append(const Mesh& other, const Mat4& matrix) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface when the matrix stretches
    // unevenly.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    const auto turned = [&](Snorm4 normal) {
        return ToSnorm(DirectionOf(forNormals * Vec3(normal)), normal.w / 127.0f);
    };
    for (const Vertex& vertex : other.Vertices) {
        Add({TransformPoint(matrix, vertex.Position), turned(vertex.Normal), turned(vertex.Outward),
             vertex.Paint});
    }
    // A mirroring matrix reverses the winding, so two corners of each triangle trade places to
    // keep it facing outwards.
    const int swap = glm::determinant(Mat3(matrix)) < 0 ? 1 : 0;
    for (size_t i = 0; i < other.Indices.size(); i += 3) {
        Indices.insert(Indices.end(),
                       {first + other.Indices[i], first + other.Indices[i + 1 + swap],
                        first + other.Indices[i + 2 - swap]});
    }
}
