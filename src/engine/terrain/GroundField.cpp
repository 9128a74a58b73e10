/*
 * Keeps the ground as quantised distances in chunks and answers queries about its surface. A chunk
 * gets storage when it is first touched, as Apply does on the first sample it changes; until then
 * readers use the flat ground that Untouched derives from height. DistanceAt blends the samples
 * into metres, positive in the air, and normals and rays are built on it.
 */
#include "engine/terrain/GroundField.h"

#include <climits>
#include <cstring>

namespace {

constexpr int Side = GroundChunk::Side;
constexpr float ChunkSize = Side * GroundField::CellSize;
// The top layer of chunks reaches this far above the surface, so the surface lies well inside it.
constexpr float Headroom = 1;

// Rounds to the nearest step, because the cast alone would cut towards zero: -31.75 becomes -32.
// The clamp keeps the cast in range and both signs equally far.
int8_t Quantize(float steps) {
    return static_cast<int8_t>(std::clamp(steps + std::copysign(0.5f, steps), -127.0f, 127.0f));
}

GridBox SamplesOf(Int3 chunk) {
    return {chunk * Side, chunk * Side + (Side - 1)};
}

}  // namespace

// The order of the members matters: SampleBelow needs _origin, and _chunks is sized from _plot.
// With a depth of 10 the lowest sample needed is -32, so the lowest chunk layer is -2 and there
// are 1 + 2 = 3 layers, the top one being layer 0.
GroundField::GroundField(int chunksAcross, float depth)
    : _across(chunksAcross),
      _depth(depth),
      _halfWidth(chunksAcross * ChunkSize / 2),
      // Samples lie at the middles of cells, so none is ever exactly on the flat surface.
      _origin(Vec3(-_halfWidth, Headroom - ChunkSize, -_halfWidth) + CellSize / 2),
      _plot{{0, SampleBelow({0, -depth - WallThickness, 0}).y >> 4, 0},
            {chunksAcross - 1, 0, chunksAcross - 1}},
      _chunks(chunksAcross * chunksAcross * (1 - _plot.Min.y)) {}

// Sample 11 lies at -0.125 m and gives -32, sample 12 at 0.125 m gives 32, so the flat surface
// falls midway between them.
int8_t GroundField::Untouched(int sampleY) const {
    return Quantize((_origin.y + sampleY * CellSize) * StepsPerMetre);
}

GroundChunk& GroundField::Touch(Int3 chunk) {
    std::unique_ptr<GroundChunk>& slot = _chunks[SlotOf(chunk)];
    if (!slot) {
        auto fresh = std::make_unique<GroundChunk>();
        // The slot must still be empty here, so that CopyCube sees an untouched chunk and writes
        // flat ground instead of reading the new chunk itself.
        CopyCube(chunk * Side, Side, fresh->Distances.data());
        slot = std::move(fresh);
    }
    return *slot;
}

Bounds GroundField::BoundsOf(Int3 chunk) const {
    const GridBox samples = SamplesOf(chunk).Grown(1);
    return {PositionOf(samples.Min), PositionOf(samples.Max)};
}

float GroundField::DistanceToBedrock(Vec3 point) const {
    const float toWall =
        _halfWidth - WallThickness - std::max(std::abs(point.x), std::abs(point.z));
    return std::min(toWall, point.y + _depth);
}

bool GroundField::IsBedrock(Vec3 point) const {
    constexpr float skin = 0.06f;
    // Where two faces meet, the samples round the corner off and leave it further out.
    const float wall = _halfWidth - WallThickness;
    const Vec3 toFaces{wall - std::abs(point.x), point.y + _depth, wall - std::abs(point.z)};
    const int nearFaces = (toFaces.x < CellSize) + (toFaces.y < CellSize) + (toFaces.z < CellSize);
    return nearFaces > 1 || DistanceToBedrock(point) < skin;
}

// Capping the depth by the distance to bedrock makes the wall or floor the new surface where a dig
// reaches past it. Digging solid ground of -127 at 0.25 m inside the brush aims at 63.5: full
// opacity gives 64, half gives -32, which is still solid.
int8_t GroundField::Edited(const Brush& brush, Vec3 point, int8_t before) const {
    const float inside =
        std::min({brush.DepthAt(point), DistanceToBedrock(point), Band}) * StepsPerMetre;
    const float full = brush.Action == ActionType::Dig ? std::max<float>(before, inside)
                                                       : std::min<float>(before, -inside);
    return Quantize(before + (full - before) * Clamp01(brush.Opacity));
}

GridBox GroundField::Apply(const Brush& brush) {
    // An edit shifts distances up to Band outside the shape, so the samples there are visited as
    // well.
    const Bounds reach = brush.Reach().Grown(Band);
    const GridBox samples{SampleBelow(reach.Min) + 1, SampleBelow(reach.Max)};
    // Inverted, so that the first change sets both ends and a box without changes counts as empty.
    GridBox changed{Int3(INT_MAX), Int3(INT_MIN)};
    if (brush.Opacity <= 0) {
        return changed;
    }
    ChunksOf(samples).Within(_plot).Each([&](Int3 place) {
        GroundChunk* chunk = _chunks[SlotOf(place)].get();
        samples.Within(SamplesOf(place)).Each([&](Int3 sample) {
            const int index = GroundChunk::IndexOf(sample);
            const int8_t before = chunk ? chunk->Distances[index] : Untouched(sample.y);
            const Vec3 point = PositionOf(sample);
            const bool isPainting = brush.Action == ActionType::Paint;
            const int8_t after = isPainting ? before : Edited(brush, point, before);
            if (isPainting ? brush.DepthAt(point) < 0 : after == before) {
                return;
            }
            // Storage is made at the first real change, so a stroke that alters nothing leaves the
            // chunk untouched.
            chunk = chunk ? chunk : &Touch(place);
            chunk->Distances[index] = after;
            chunk->Layers[index] = brush.Layer;
            changed = {glm::min(changed.Min, sample), glm::max(changed.Max, sample)};
        });
    });
    return changed;
}

int8_t GroundField::SampleAt(Int3 sample) const {
    // The shift rounds down for negative samples too: sample -1 is entry 15 of chunk -1.
    const GroundChunk* chunk = Find(sample >> 4);
    return chunk ? chunk->Distances[GroundChunk::IndexOf(sample)] : Untouched(sample.y);
}

uint8_t GroundField::LayerAt(Int3 sample) const {
    const GroundChunk* chunk = Find(sample >> 4);
    return chunk ? chunk->Layers[GroundChunk::IndexOf(sample)] : 0;
}

uint8_t GroundField::SurfaceLayerAt(Vec3 point) const {
    uint8_t layer = 1;
    const Int3 cell = SampleBelow(point);
    GridBox{cell, cell + 1}.Each([&](Int3 sample) { layer = std::max(layer, LayerAt(sample)); });
    return layer;
}

float GroundField::DistanceAt(Vec3 point) const {
    const Bounds diggable{{-_halfWidth, -_depth - 1, -_halfWidth},
                          {_halfWidth, Headroom, _halfWidth}};
    if (!diggable.Contains(point)) {
        return std::clamp(point.y, -Band, Band);
    }
    const Int3 first = SampleBelow(point);
    const Vec3 t = (point - PositionOf(first)) / CellSize;
    const auto alongX = [&](int y, int z) {
        return LerpUnclamped<float>(SampleAt(first + Int3(0, y, z)),
                                    SampleAt(first + Int3(1, y, z)), t.x);
    };
    const float near = LerpUnclamped(alongX(0, 0), alongX(1, 0), t.y);
    const float far = LerpUnclamped(alongX(0, 1), alongX(1, 1), t.y);
    return LerpUnclamped(near, far, t.z) / StepsPerMetre;
}

Vec3 GroundField::NormalAt(Vec3 point) const {
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 step{0};
        step[axis] = CellSize * 0.6f;
        slope[axis] = DistanceAt(point + step) - DistanceAt(point - step);
    }
    // Far from the surface the distances are all capped alike and give no slope to normalise.
    return slope == Vec3(0) ? Axis::Up : glm::normalize(slope);
}

std::optional<float> GroundField::Raycast(Vec3 origin, Vec3 direction, float length) const {
    constexpr float shortestStep = 0.04f;
    float along = 0;
    float lastAlong = 0;
    float lastDistance = 0;
    while (true) {
        const Vec3 point = origin + direction * along;
        const float distance = DistanceAt(point);
        if (distance < 0) {
            // A ray that starts in the ground has both ends at 0 and returns 0. Otherwise the
            // crossing is interpolated: 0.02 at 1.00 m and -0.02 at 1.04 m give 1.02 m.
            return Lerp(lastAlong, along, InverseLerp(lastDistance, distance, 0));
        }
        if (along >= length || (point.y > Headroom && direction.y >= 0)) {
            return std::nullopt;
        }
        lastAlong = along;
        lastDistance = distance;
        // Distances stop growing at Band, so high up the height over Headroom, which no ground
        // exceeds, allows longer strides: straight down from 11 m, the first can be 10 m. This
        // takes the direction to have unit length. The shortest step keeps a ray that skims the
        // surface moving.
        along =
            std::min(length, along + std::max({distance * 0.9f, point.y - Headroom, shortestStep}));
    }
}

Vec3 GroundField::PushedClear(Vec3 point, float room) const {
    return point + NormalAt(point) * std::max(room - DistanceAt(point), 0.0f);
}

Vec3 GroundField::FindRoom(Vec3 point, const std::function<bool(Vec3)>& hasRoom) const {
    constexpr float step = 0.2f;
    constexpr int furthestShell = 14;
    for (int shell = 0; shell <= furthestShell; ++shell) {
        std::optional<Vec3> best;
        GridBox{Int3(-shell), Int3(shell)}.Each([&](Int3 offset) {
            const Int3 away = glm::abs(offset);
            const Vec3 shift = Vec3(offset) * step;
            const bool isOnShell = std::max({away.x, away.y, away.z}) == shell;
            if (isOnShell && (!best || SquaredLength(shift) < SquaredLength(*best)) &&
                hasRoom(point + shift)) {
                best = shift;
            }
        });
        if (best) {
            return point + *best;
        }
    }
    // With no room within 14 * 0.2 = 2.8 m along each axis, climbs straight up from the original
    // point and stops at Headroom even if the test still fails.
    while (point.y < Headroom && !hasRoom(point)) {
        point.y += step;
    }
    return point;
}

// Copies whole rows, since x is contiguous in both layouts. A cube of 18 samples that starts one
// before a chunk meets rows of 1, 16 and 1.
void GroundField::CopyCube(Int3 first, int side, int8_t* distances) const {
    const GridBox cube{first, first + (side - 1)};
    ChunksOf(cube).Each([&](Int3 place) {
        const GroundChunk* chunk = Find(place);
        const GridBox shared = cube.Within(SamplesOf(place));
        const int width = shared.Max.x - shared.Min.x + 1;
        for (int y = shared.Min.y; y <= shared.Max.y; ++y) {
            const int8_t untouched = Untouched(y);
            for (int z = shared.Min.z; z <= shared.Max.z; ++z) {
                const Int3 start{shared.Min.x, y, z};
                const Int3 local = start - first;
                int8_t* row = distances + local.x + side * (local.y + side * local.z);
                // An untouched row has the same value throughout, so the source is then a single
                // sample, and wider rows are filled from it, not copied.
                const int8_t* source =
                    chunk ? &chunk->Distances[GroundChunk::IndexOf(start)] : &untouched;
                // Most rows are one sample or a whole chunk wide, and both copy without a call.
                if (width == 1) {
                    *row = *source;
                } else if (!chunk) {
                    std::memset(row, untouched, width);
                } else if (width == Side) {
                    std::memcpy(row, source, Side);
                } else {
                    std::memcpy(row, source, width);
                }
            }
        }
    });
}
