/*
 * Meshes every chunk of one fixed field of caves in each iteration, and reports the quads of a
 * single pass, not their sum, beside the time.
 */
#include <benchmark/benchmark.h>

#include "bench/Fields.h"

namespace {

void Ours(benchmark::State& state) {
    const Caves caves;
    size_t quads = 0;
    for (auto iteration : state) {
        quads = 0;
        Caves::Chunks.Each([&](Int3 chunk) {
            ChunkSurface surface;
            MeshChunk(caves.Field, chunk, surface);
            quads += surface.Quads.size();
        });
    }
    state.counters["quads"] = static_cast<double>(quads);
}

BENCHMARK(Ours)->Name("Mesh/ours")->Unit(benchmark::kMillisecond);

}  // namespace
