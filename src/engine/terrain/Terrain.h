#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/terrain/Mesher.h"

class SaveStore;

// The diggable ground: its field, the surface of the chunks that somebody is using, and the list of
// those that need saving. An edit holds at once for every query.
class Terrain {
public:
    // Which state of the ground a surface was made from; no two states share one.
    using Revision = uint64_t;

    struct Surface : ChunkSurface {
        Revision MadeFrom = 0;
    };

    Terrain(int chunksAcross, float depth) : _field(chunksAcross, depth) {}

    Event<const Bounds&> OnChanged;

    const GroundField& Field() const { return _field; }
    void Edit(const Brush& brush);

    // Meshed now if it is out of date.
    const Surface& SurfaceOf(Int3 chunk);
    // Calls `visit(a, b, c)` for every triangle that may touch the box.
    template <class Visit>
    void EachTriangle(const Bounds& box, Visit&& visit);
    // Frees the surfaces that nobody has asked for since the last call.
    void ForgetIdleSurfaces();

    // Stages the chunks changed since the last call, under keys that begin with the prefix.
    void Save(SaveStore& store, const std::string& prefix);
    void Load(const SaveStore& store, const std::string& prefix);

    static int64_t KeyOf(Int3 chunk) {
        return (int64_t{chunk.y} * 65536 + chunk.z) * 65536 + chunk.x;
    }

private:
    struct KeptSurface : Surface {
        bool IsStale = true;
        bool IsInUse = false;
    };

    GroundField _field;
    std::unordered_map<int64_t, KeptSurface> _surfaces;
    std::set<std::array<int, 3>> _unsaved;
    Revision _revision = 0;
};

template <class Visit>
void Terrain::EachTriangle(const Bounds& box, Visit&& visit) {
    constexpr int side = GroundChunk::Side;
    // A quad reaches one cell from its sample in every direction.
    const GridBox samples{_field.SampleBelow(box.Min), _field.SampleBelow(box.Max) + 1};
    GroundField::ChunksOf(samples).Each([&](Int3 chunk) {
        if (chunk.y > 0) {
            return;
        }
        const Surface& surface = SurfaceOf(chunk);
        const GridBox local =
            GridBox{samples.Min - chunk * side, samples.Max - chunk * side}.Within(
                {Int3(0), Int3(side - 1)});
        for (int z = local.Min.z; z <= local.Max.z; ++z) {
            const int end = surface.RowStarts[local.Max.y + z * side + 1];
            for (int i = surface.RowStarts[local.Min.y + z * side]; i < end; ++i) {
                const auto& [corners, column] = surface.Quads[i];
                if (column >= local.Min.x && column <= local.Max.x) {
                    const Vec3* vertices = surface.Vertices.data();
                    visit(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]);
                    visit(vertices[corners[0]], vertices[corners[2]], vertices[corners[3]]);
                }
            }
        }
    });
}
