#pragma once

#include "engine/terrain/GroundField.h"

// The part of the ground's surface that one chunk owns: a quad for every edge between a solid
// sample and an empty one. Neighbouring chunks compute the same vertices, so there are no seams.
struct ChunkSurface {
    struct Quad {
        // Wound so that the cross product of the first two sides points into the air.
        std::array<uint16_t, 4> Corners;
        // The x, within the chunk, of the sample whose edge this crosses.
        uint8_t Column;
    };

    std::vector<Vec3> Vertices;
    // Row after row, so a query reads only the rows it overlaps and no tree has to be built.
    std::vector<Quad> Quads;
    // The quads of row (y, z) run from entry y + 16 z to the next entry.
    std::array<uint16_t, GroundChunk::Side * GroundChunk::Side + 1> RowStarts{};
};

// Surface nets: one vertex in every cell that the surface passes through.
void MeshChunk(const GroundField& field, Int3 chunk, ChunkSurface& surface);
