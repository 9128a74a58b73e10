// From an edit to a collider that answers: ours, and with a tree rebuilt for each touched chunk.

#include <benchmark/benchmark.h>

#include "bench/Fields.h"
#include "engine/physics/TerrainShape.h"

namespace {

// Both sides make exactly these digs.
constexpr int Digs = 4000;

// Does nothing with a triangle but count it, so a probe times the shape's own search.
struct TriangleCounter final : btTriangleCallback {
    void processTriangle(btVector3*, int, int) override { ++Count; }

    int Count = 0;
};

// Asks for the triangles that a body at the bottom of the dig would meet.
int Probe(const btConcaveShape& shape, const Brush& brush) {
    // Centred on the brush's lowest point: size 1.5 with its centre at y = -10 gives a box round y
    // = -11.5.
    const Bounds box = Bounds::Around(brush.Center + Axis::Down * brush.Size, Vec3(0.3f));
    TriangleCounter counter;
    shape.processAllTriangles(&counter, ToBullet(box.Min), ToBullet(box.Max));
    return counter.Count;
}

// The edit and a call of use for each touched chunk are both inside the measured loop.
template <class UseSurface>
void EachDig(benchmark::State& state, Terrain& terrain, UseSurface use) {
    Digger digger;
    GridBox touched;
    // Must have run by the time Edit returns, because the loop reads touched straight after it.
    const Subscription changes = terrain.OnChanged.Subscribe([&](const Bounds& changed) {
        const GroundField& field = terrain.Field();
        touched = GroundField::ChunksOf(
            {field.SampleBelow(changed.Min + 0.01f), field.SampleBelow(changed.Max + 0.01f)});
    });
    for (auto iteration : state) {
        touched = {};
        const Brush brush = digger.Next();
        terrain.Edit(brush);
        touched.Each([&](Int3 chunk) { use(terrain.SurfaceOf(chunk), brush); });
    }
}

void Ours(benchmark::State& state) {
    Terrain terrain(5, 1000);
    const TerrainShape shape(terrain);
    // Called once for each touched chunk, like the trees' side, though this one shape spans the
    // terrain and has no use for the chunk's surface.
    EachDig(state, terrain, [&](const ChunkSurface&, const Brush& brush) {
        benchmark::DoNotOptimize(Probe(shape, brush));
    });
}

void WithTrees(benchmark::State& state) {
    Terrain terrain(5, 1000);
    std::vector<int> indices;
    EachDig(state, terrain, [&](const ChunkSurface& surface, const Brush& brush) {
        // Without quads there is no first vertex to point at below.
        if (surface.Quads.empty()) {
            return;
        }
        indices.clear();
        // Corners 0 1 2 3 become the triangles 0 1 2 and 0 2 3.
        for (const auto& [corners, column] : surface.Quads) {
            indices.insert(indices.end(), {corners[0], corners[1], corners[2], corners[0],
                                           corners[2], corners[3]});
        }
        // Bullet asks for a mutable pointer. The mesh keeps pointers to both arrays and copies
        // neither, so they must stay put until the probe is over.
        auto* vertices = const_cast<float*>(&surface.Vertices.front().x);
        btTriangleIndexVertexArray mesh(static_cast<int>(indices.size() / 3), indices.data(),
                                        3 * sizeof(int), static_cast<int>(surface.Vertices.size()),
                                        vertices, sizeof(Vec3));
        // The constructor builds the tree, which puts the rebuild into the measured time.
        const btBvhTriangleMeshShape shape(&mesh, true);
        benchmark::DoNotOptimize(Probe(shape, brush));
    });
}

BENCHMARK(Ours)->Name("Dig/ours")->Iterations(Digs)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithTrees)->Name("Dig/bvh")->Iterations(Digs)->Unit(benchmark::kMicrosecond);

}  // namespace
