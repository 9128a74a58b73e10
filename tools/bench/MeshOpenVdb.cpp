// The same caves through OpenVDB, on one thread like ours.

#include <benchmark/benchmark.h>
#include <openvdb/openvdb.h>
#include <openvdb/tools/Prune.h>
#include <openvdb/tools/VolumeToMesh.h>
#include <tbb/global_control.h>

#include "bench/Fields.h"

namespace {

// As a narrow band, which is the form that the library is fastest with.
openvdb::FloatGrid::Ptr ToGrid(const GroundField& field) {
    constexpr int side = Caves::ChunksAcross * GroundChunk::Side;
    std::vector<int8_t> samples(side * side * side);
    field.CopyCube(Caves::Chunks.Min * GroundChunk::Side, side, samples.data());
    // Solid all round, as the plot is, with the air of the caves as the inside.
    auto grid = openvdb::FloatGrid::create(GroundField::Band);
    auto voxels = grid->getAccessor();
    GridBox{Int3(0), Int3(side - 1)}.Each([&](Int3 at) {
        const int8_t steps = samples[at.x + side * (at.y + side * at.z)];
        const openvdb::Coord voxel(at.x, at.y, at.z);
        voxels.setValue(voxel, -(steps + 0.01f) / GroundField::StepsPerMetre);
        if (std::abs(steps) == 127) {
            voxels.setValueOff(voxel, steps > 0 ? -GroundField::Band : GroundField::Band);
        }
    });
    openvdb::tools::prune(grid->tree());
    return grid;
}

void OpenVdb(benchmark::State& state) {
    openvdb::initialize();
    const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    const openvdb::FloatGrid::Ptr grid = ToGrid(Caves().Field);
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec4I> quads;
    for (auto iteration : state) {
        openvdb::tools::volumeToMesh(*grid, points, quads);
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}

BENCHMARK(OpenVdb)->Name("Mesh/openvdb")->Unit(benchmark::kMillisecond);

}  // namespace
