#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/terrain/Brush.h"

// A box of samples or of chunks, both ends included.
struct GridBox {
    Int3 Min{0};
    Int3 Max{-1};

    bool IsEmpty() const { return Max.x < Min.x || Max.y < Min.y || Max.z < Min.z; }
    GridBox Grown(int margin) const { return {Min - margin, Max + margin}; }
    GridBox Within(const GridBox& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    bool Contains(Int3 point) const { return !Within({point, point}).IsEmpty(); }

    template <class Visit>
    void Each(Visit&& visit) const {
        for (int z = Min.z; z <= Max.z; ++z) {
            for (int y = Min.y; y <= Max.y; ++y) {
                for (int x = Min.x; x <= Max.x; ++x) {
                    visit(Int3(x, y, z));
                }
            }
        }
    }
};

struct GroundChunk {
    static constexpr int Side = 16;
    static constexpr int Volume = Side * Side * Side;

    static int IndexOf(Int3 sample) {
        return (sample.x & 15) + (sample.y & 15) * Side + (sample.z & 15) * Side * Side;
    }

    // Negative inside the ground.
    std::array<int8_t, Volume> Distances;
    // 0 where nothing has dug.
    std::array<uint8_t, Volume> Layers;
};

// The ground as a signed distance to its surface, sampled on a grid.
//
// It is flat at y = 0 and solid below, without end. Only a square plot about the origin can be dug;
// the rest is bedrock. Chunks that no edit has touched are not stored.
class GroundField {
public:
    static constexpr float CellSize = 0.25f;
    // Distances are known up to this far from the surface.
    static constexpr float Band = 0.5f;
    static constexpr float StepsPerMetre = 127 / Band;
    // Of bedrock, between what can be dug and the edge of the plot's chunks.
    static constexpr float WallThickness = 0.75f;

    GroundField(int chunksAcross, float depth);

    // Returns the samples that changed.
    GridBox Apply(const Brush& brush);

    float DistanceAt(Vec3 point) const;
    Vec3 NormalAt(Vec3 point) const;
    bool IsSolid(Vec3 point) const { return DistanceAt(point) < 0; }
    // How far the point is from the plot's walls and floor; negative within the bedrock.
    float DistanceToBedrock(Vec3 point) const;
    // Whether a point of the surface belongs to the bedrock.
    bool IsBedrock(Vec3 point) const;
    uint8_t LayerAt(Int3 sample) const;
    // The layer that the surface shows at the point: the deepest of the cell around it, and the
    // first where nothing has dug.
    uint8_t SurfaceLayerAt(Vec3 point) const;

    // The distance along the ray; 0 when it starts inside the ground.
    std::optional<float> Raycast(Vec3 origin, Vec3 direction, float length) const;
    // The point, moved straight away from the surface if it is nearer than `room`, at most `Band`.
    Vec3 PushedClear(Vec3 point, float room) const;
    // A place near `point` that passes the test, or else the surface above it.
    Vec3 FindRoom(Vec3 point, const std::function<bool(Vec3)>& hasRoom) const;

    // Fills `distances` with a cube of `side` samples a side, x running fastest.
    void CopyCube(Int3 first, int side, int8_t* distances) const;

    Vec3 PositionOf(Int3 sample) const { return _origin + Vec3(sample) * CellSize; }
    Int3 SampleBelow(Vec3 point) const { return Int3(glm::floor((point - _origin) / CellSize)); }
    static GridBox ChunksOf(const GridBox& samples) { return {samples.Min >> 4, samples.Max >> 4}; }
    Bounds BoundsOf(Int3 chunk) const;

    const GridBox& PlotChunks() const { return _plot; }
    float HalfWidth() const { return _halfWidth; }
    // Null for a chunk that no edit has touched.
    const GroundChunk* Find(Int3 chunk) const {
        return _plot.Contains(chunk) ? _chunks[SlotOf(chunk)].get() : nullptr;
    }
    // The chunk must be one of the plot's.
    GroundChunk& Touch(Int3 chunk);

private:
    size_t SlotOf(Int3 chunk) const { return chunk.x + _across * (chunk.z - _across * chunk.y); }
    int8_t Untouched(int sampleY) const;
    int8_t SampleAt(Int3 sample) const;
    int8_t Edited(const Brush& brush, Vec3 point, int8_t before) const;

    int _across;
    float _depth;
    float _halfWidth;
    Vec3 _origin;
    GridBox _plot;
    std::vector<std::unique_ptr<GroundChunk>> _chunks;
};
