// Ten more digs and a save must cost the same however large the hole has become.

#include <benchmark/benchmark.h>

#include "bench/Fields.h"
#include "engine/core/Files.h"
#include "engine/storage/SaveStore.h"

namespace {

void DigAndSave(benchmark::State& state) {
    const TemporaryFolder folder;
    SaveStore store(folder.Path());
    Terrain terrain(5, 1000);
    const auto save = [&] {
        terrain.Save(store, "ground/");
        store.Commit();
    };
    Digger digger;
    for (int dig = 0; dig < state.range(0); ++dig) {
        terrain.Edit(digger.Next());
    }
    save();

    // The same ten digs into fresh ground every time, below either hole. Filling them in again is
    // not measured, and keeps the hole at the size that the name says.
    std::vector<Brush> digs;
    for (int dig = 0; dig < 10; ++dig) {
        digs.push_back({.Center = {dig * 0.6f - 3, -995, dig * 0.3f}, .Size = 1.5f});
    }
    for (auto iteration : state) {
        for (const Brush& dig : digs) {
            terrain.Edit(dig);
        }
        save();
        state.PauseTiming();
        terrain.Edit({.Center = {0, -995, 1.5f}, .Size = 6, .Action = ActionType::Add});
        save();
        state.ResumeTiming();
    }
}

BENCHMARK(DigAndSave)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
