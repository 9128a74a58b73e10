// The whole game, played through the driver. Undrawn play must run at least fifty times faster
// than real time with no tick longer than a frame at 60 a second, and drawn at the lowest quality
// on the software rasteriser it must keep 30 frames a second.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "drive/Driver.h"
#include "drive/Inspection.h"
#include "engine/core/Enum.h"
#include "game/events/Stations.h"

namespace {

// Past the tutorial, with the boost that never lets energy run out.
constexpr const char* Digger = R"({"Tutorial": {"CurrentState": 14, "IsCompleted": true},
    "IAP": {"SpecialOffers": [0, 0, 0, 1]}})";

// Digs down beside the plot's wall for that many seconds first, digging on all the while.
std::unique_ptr<Driver> DiggingFor(double seconds, Int2 pixels = {1280, 720}) {
    DriverOptions options;
    options.App.Engine.Pixels = pixels;
    options.Record = Digger;
    auto game = std::make_unique<Driver>(options);
    game->Boot();
    game->Place({0, 0, 8.8f});
    game->Look({0, 0, 9});
    game->Wait(0.3);
    game->Tap("AutoDiggingButton._button");
    game->Wait(seconds);
    game->TakeTickTimes();
    return game;
}

void ReportTicks(benchmark::State& state, Driver& game) {
    TickTimes ticks = game.TakeTickTimes();
    state.counters["LongestTickMs"] = ticks.Quantile(1);
    state.counters["MeanTickMs"] = ticks.Mean();
}

// An iteration is one second of play.
void AutoDig(benchmark::State& state) {
    const auto game = DiggingFor(static_cast<double>(state.range(0)));
    for (auto iteration : state) {
        game->Wait(1);
    }
    state.counters["TimesRealTime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ReportTicks(state, *game);
}

// What every thread of the process has spent, the rasteriser's included.
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// An iteration is a tick and a frame at 960x540, while the digging goes on. Reading the picture
// back is not part of a frame, so the frame rate counts only the drawing. The processor time of a
// frame shows what a change of the drawing saves even on a busy machine, where the rate does not.
void Draw(benchmark::State& state) {
    const auto game = DiggingFor(static_cast<double>(state.range(0)), {960, 540});
    double drawing = 0;
    double spent = 0;
    for (auto iteration : state) {
        game->Tick();
        const double before = ProcessCpuMs();
        drawing += game->Draw().DrawMs;
        spent += ProcessCpuMs() - before;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["FramesPerSecond"] = 1000 * frames / drawing;
    state.counters["CpuMsPerFrame"] = spent / frames;
}

// An iteration is a tick and a frame at 960x540 in a location, from a corner of its yard across
// the plot to the house, at the lowest quality, which a new game starts with. The counters add
// what a frame draws and what the process holds once it is there.
void Location(benchmark::State& state) {
    const auto location = static_cast<SceneNames>(state.range(0));
    DriverOptions options;
    options.App.Engine.Pixels = {960, 540};
    options.Record = Digger;
    Driver game(options);
    game.Boot();
    if (location != SceneNames::Game) {
        events::LocationPanel::OnTransferButton.Raise(location);
        game.Boot();
    }
    game.Place({-20, 0, -20});
    game.Look({0, 1, 6});
    game.Wait(1);
    double drawing = 0;
    Driver::Shot shot;
    for (auto iteration : state) {
        game.Tick();
        shot = game.Draw();
        drawing += shot.DrawMs;
    }
    state.SetLabel(std::string(NameOf(location)));
    state.counters["FramesPerSecond"] = 1000 * static_cast<double>(state.iterations()) / drawing;
    state.counters["DrawCalls"] = static_cast<double>(shot.Stats.DrawCalls);
    state.counters["Triangles"] = static_cast<double>(shot.Stats.Triangles);
    state.counters["ResidentMb"] = ResidentMegabytes();
}

// At the surface, then about 35 m and 70 m down.
BENCHMARK(AutoDig)->Arg(0)->Arg(150)->Arg(300)->Iterations(30)->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(Draw)->Arg(0)->Arg(300)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Location)
    ->Apply([](benchmark::internal::Benchmark* locations) {
        for (const SceneNames location : EnumValues<SceneNames>()) {
            locations->Arg(static_cast<int64_t>(location));
        }
    })
    ->Iterations(30)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
