// The biggest bomb going off in a lit cavern among loose finds. The tick of the blast must fit in
// a frame at 60 a second, and a frame of the cavern must keep to the draw-call and triangle
// budgets of play.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "drive/Driver.h"
#include "engine/assets/Assets.h"
#include "game/events/Tools.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

constexpr int Lamps = 100;
constexpr int Finds = 100;
constexpr float CavernDepth = -20;

// A hundred lamps round the cavern's walls, and huge bombs (the fifth model) to throw.
std::string LitCavern() {
    std::string lamps;
    for (int i = 0; i < Lamps; ++i) {
        const float angle = i * 2.4f;
        const float height = CavernDepth - 3 + (i % 10) * 0.6f;
        lamps += fmt::format(
            R"({}{{"Position": {{"x": {}, "y": {}, "z": {}}}, "ModelNumber": {}}})",
            i == 0 ? "" : ", ", 5.5f * std::cos(angle), height, 5.5f * std::sin(angle), i % 4);
    }
    return fmt::format(R"({{"Tutorial": {{"CurrentState": 14, "IsCompleted": true}},
        "GetOutTutorialCompleted": true,
        "Shop": {{"Bombs": {{"Amounts": [0, 0, 0, 0, 50]}}}},
        "Lamps": {{"LocationLamps": {{"0": [{}]}}}}}})",
                       lamps);
}

void BlastAmongLamps(benchmark::State& state) {
    // Nothing comes up over the cavern: no offer, no lesson.
    DriverOptions options{.Offers = false};
    options.App.Engine.Pixels = {960, 540};
    options.Record = LitCavern();
    Driver game(options);
    game.Boot();
    for (float y = 0; y > CavernDepth; y -= 1) {
        game.Carve({0, y, 0}, 1.5f);
    }
    game.Carve({0, CavernDepth, 0}, 6);
    game.Place({0, CavernDepth - 5.5f, 0});
    const auto& items = Assets::Settings<CollectablesList>().Collectables;
    for (int i = 0; i < Finds; ++i) {
        Collectable& find = CollectablesGenerator::Instance()->SpawnCollectable(*items[i % 20]);
        find.Owner().SetPosition({(i % 10) * 0.8f - 4, CavernDepth - 4.5f, (i / 10) * 0.8f - 4});
        find.Activate();
        find.EnablePhysic(true);
    }
    game.Wait(2);
    bool hasGoneOff = false;
    const Subscription heard = events::Bomb::OnExplode.Subscribe(
        [&](const Blast&, const DigToolData&) { hasGoneOff = true; });
    double longestBlast = 0;
    // The finds and crumbs that the blast has set moving.
    double longestAfter = 0;
    FrameStats frame;
    for (auto iteration : state) {
        events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Bomb, 0);
        game.Look({0, CavernDepth - 6, 3});
        game.Wait(0.5);
        game.Tap("InteractionView");
        game.TakeTickTimes();
        hasGoneOff = false;
        for (int tick = 0; tick < 600 && !hasGoneOff; ++tick) {
            game.Tick();
        }
        longestBlast = std::max(longestBlast, game.TakeTickTimes().Quantile(1));
        for (int tick = 0; tick < 60; ++tick) {
            game.Tick();
        }
        longestAfter = std::max(longestAfter, game.TakeTickTimes().Quantile(1));
        game.Look({0, CavernDepth - 2, 4});
        frame = game.Draw().Stats;
    }
    state.counters["BlastTickMs"] = longestBlast;
    state.counters["LongestTickAfterMs"] = longestAfter;
    state.counters["DrawCalls"] = frame.DrawCalls;
    state.counters["Triangles"] = frame.Triangles;
}

BENCHMARK(BlastAmongLamps)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
