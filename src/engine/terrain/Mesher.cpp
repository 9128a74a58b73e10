#include "engine/terrain/Mesher.h"

#include <bit>
#include <cstring>

namespace {

constexpr int Side = GroundChunk::Side;
// The chunk's samples, and one more on every side.
constexpr int Padded = Side + 2;
constexpr int StrideY = Padded;
constexpr int StrideZ = Padded * Padded;
constexpr uint32_t CellBits = (1u << (Side + 1)) - 1;
constexpr uint32_t OwnedBits = CellBits - 1;

// Corner n of a cell lies at (n & 1, n >> 1 & 1, n >> 2).
constexpr int CornerOffsets[8] = {0,       1,           StrideY,           StrideY + 1,
                                  StrideZ, StrideZ + 1, StrideZ + StrideY, StrideZ + StrideY + 1};

struct Edge {
    int From;
    int To;
    int Axis;
};
constexpr Edge Edges[12] = {{0, 1, 0}, {2, 3, 0}, {4, 5, 0}, {6, 7, 0}, {0, 2, 1}, {1, 3, 1},
                            {4, 6, 1}, {5, 7, 1}, {0, 4, 2}, {1, 5, 2}, {2, 6, 2}, {3, 7, 2}};

// Bit x says whether sample x of the row is solid.
uint32_t SolidBits(const int8_t* row) {
    const auto signsOfEight = [](const int8_t* bytes) {
        uint64_t word = 0;
        std::memcpy(&word, bytes, sizeof word);
        // The multiplication gathers the eight sign bits in the top byte.
        return static_cast<uint32_t>((word & 0x8080808080808080) * 0x0002040810204081 >> 56);
    };
    return signsOfEight(row) | signsOfEight(row + 8) << 8 | signsOfEight(row + 10) << 10;
}

template <class Visit>
void EachBit(uint32_t bits, Visit&& visit) {
    for (; bits != 0; bits &= bits - 1) {
        visit(std::countr_zero(bits));
    }
}

// The mean of the points where the surface crosses the cell's edges, from 0 to 1 within the cell.
Vec3 VertexInCell(const int8_t* cell) {
    float sum[3] = {0, 0, 0};
    float crossings = 0;
#pragma unroll
    for (const Edge edge : Edges) {
        const int from = cell[CornerOffsets[edge.From]];
        const int to = cell[CornerOffsets[edge.To]];
        // Weighing by 0 or 1 costs less than a branch that cannot be predicted.
        const int isCrossed = (from ^ to) < 0;
        const auto weight = static_cast<float>(isCrossed);
        for (int axis = 0; axis < 3; ++axis) {
            if (axis == edge.Axis) {
                sum[axis] += static_cast<float>(from * isCrossed) /
                             static_cast<float>((from - to) | (from == to));
            } else if ((edge.From >> axis & 1) != 0) {
                sum[axis] += weight;
            }
        }
        crossings += weight;
    }
    return Vec3(sum[0], sum[1], sum[2]) / crossings;
}

class Mesher {
public:
    Mesher(const GroundField& field, Int3 chunk, ChunkSurface& surface)
        : _surface(surface), _first(chunk * Side - 1), _origin(field.PositionOf(Int3(0))) {
        field.CopyCube(_first, Padded, _samples);
        for (int row = 0; row < Padded * Padded; ++row) {
            _solid[row] = SolidBits(_samples + row * Padded);
        }
    }

    void PlaceVertices() {
        for (int z = 0; z <= Side; ++z) {
            for (int y = 0; y <= Side; ++y) {
                const uint32_t* rows = _solid + y + z * Padded;
                const uint32_t any = rows[0] | rows[1] | rows[Padded] | rows[Padded + 1];
                const uint32_t all = rows[0] & rows[1] & rows[Padded] & rows[Padded + 1];
                EachBit((any | any >> 1) & ~(all & all >> 1) & CellBits, [&](int x) {
                    const int cell = x + y * StrideY + z * StrideZ;
                    const Vec3 place = Vec3(_first + Int3(x, y, z)) + VertexInCell(_samples + cell);
                    _vertexOfCell[cell] = static_cast<uint16_t>(_surface.Vertices.size());
                    _surface.Vertices.push_back(_origin + place * GroundField::CellSize);
                });
            }
        }
    }

    void JoinVertices() {
        int rowNumber = 0;
        for (int z = 1; z <= Side; ++z) {
            for (int y = 1; y <= Side; ++y) {
                const int row = y + z * Padded;
                AddQuads(row, _solid[row] >> 1, StrideY, StrideZ);
                AddQuads(row, _solid[row + 1], StrideZ, 1);
                AddQuads(row, _solid[row + Padded], 1, StrideY);
                _surface.RowStarts[++rowNumber] = static_cast<uint16_t>(_surface.Quads.size());
            }
        }
    }

private:
    // For the edges from a row's samples to their neighbours along one axis; `u` and `v` are the
    // strides of the other two axes.
    void AddQuads(int row, uint32_t neighbours, int u, int v) {
        EachBit((_solid[row] ^ neighbours) & OwnedBits, [&](int x) {
            const uint16_t* cell = _vertexOfCell + row * Padded + x;
            const bool facesNeighbour = (_solid[row] >> x & 1) != 0;
            const int second = facesNeighbour ? v : u;
            const int fourth = facesNeighbour ? u : v;
            _surface.Quads.push_back({{cell[-u - v], cell[-second], cell[0], cell[-fourth]},
                                      static_cast<uint8_t>(x - 1)});
        });
    }

    ChunkSurface& _surface;
    Int3 _first;
    Vec3 _origin;
    int8_t _samples[Padded * Padded * Padded];
    uint32_t _solid[Padded * Padded];
    uint16_t _vertexOfCell[Padded * Padded * Padded];
};

}  // namespace

void MeshChunk(const GroundField& field, Int3 chunk, ChunkSurface& surface) {
    surface.Vertices.clear();
    surface.Quads.clear();
    Mesher mesher(field, chunk, surface);
    mesher.PlaceVertices();
    mesher.JoinVertices();
}
