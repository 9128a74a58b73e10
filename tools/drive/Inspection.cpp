/*
 * Turns the state of the running game into JSON and gives checked access to its player and
 * terrain. The descriptions read global state, such as the screen, the scene and the clock, at the
 * moment of the call. The accessors go through `ThePlayer`, which throws when no location is being
 * played, while `DescribeWorld` tests for a player first and so can describe a game that has none.
 */
#include "drive/Inspection.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/ui/Widgets.h"
#include "game/bases/MiniGame.h"
#include "game/places/portals/Portal.h"
#include "game/tools/vision/InteractionHandler.h"
#include "game/treasure/Pickup.h"

using nlohmann::json;

namespace {

json ToJson(Vec3 point) {
    return {point.x, point.y, point.z};
}

json DescribeThing(const Component& thing) {
    // The demangler allocates the name with `malloc`, so it has to be released with `std::free`
    // rather than `delete`.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(thing).name(), nullptr, nullptr, nullptr), std::free);
    return {{"class", name.get()},
            {"name", thing.Owner().Name},
            {"position", ToJson(thing.Owner().Position())}};
}

json DescribeThings() {
    std::vector<Component*> components;
    World::Get().Scene().FindBelow(components);
    json things = json::array();
    for (const Component* component : components) {
        const auto* item = dynamic_cast<const Pickup*>(component);
        const bool isPlace =
            dynamic_cast<const MiniGame*>(component) || dynamic_cast<const Portal*>(component);
        // Finds that are live but cannot be taken yet are listed too, with `ready` false; places
        // carry no such key.
        if (component->IsLive() && (item || isPlace)) {
            things.push_back(DescribeThing(*component));
            if (item) {
                things.back()["ready"] = item->IsReadyToCollect();
            }
        }
    }
    return things;
}

}  // namespace

double ResidentMegabytes() {
    const std::string pages = ReadFile("/proc/self/statm").value_or("0 0");
    // The second word is the count of resident pages: 25600 pages of 4096 bytes give 100. A file
    // that cannot be read gives 0.
    return ParseNumber(SplitWords(pages)[1]).value_or(0) * sysconf(_SC_PAGESIZE) / (1 << 20);
}

PlayerManager& ThePlayer() {
    if (!PlayerManager::Instance()) {
        throw DriveError("no location is being played");
    }
    return *PlayerManager::Instance();
}

Terrain& TheTerrain() {
    // Called for its throw alone: without a location it stops here, before the ground is
    // dereferenced.
    ThePlayer();
    return Ground::Latest()->GetTerrain();
}

InteractionTypes CurrentInteraction() {
    return ThePlayer().Points().CameraPoint->Find<InteractionHandler>()->CurrentType();
}

bool ParseSwitch(const std::string& word, const char* yes, const char* no) {
    if (word != yes && word != no) {
        throw DriveError(std::string("expected ") + yes + " or " + no);
    }
    return word == yes;
}

json DescribeWidgets() {
    const ui::Screen& screen = ui::Screen::Get();
    json widgets = json::array();
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        // Pixels count down from the top while units count up, so the top left corner is the least
        // x with the greatest y.
        const Vec2 corner = screen.ToPixels({widget.Area.Min.x, widget.Area.Max.y});
        const Vec2 size = widget.Area.Size() * screen.PixelsPerUnit();
        // Rounds to hundredths in double, so 12.3456 becomes 12.35. Adding 0.0 turns the negative
        // zero that -0.001 would round to into a plain 0.
        const auto tidy = [](float pixels) { return std::round(pixels * 100.0) / 100 + 0.0; };
        widgets.push_back({{"name", widget.Name},
                           {"rect", {tidy(corner.x), tidy(corner.y), tidy(size.x), tidy(size.y)}},
                           {"text", widget.Text},
                           {"interactable", widget.IsInteractable},
                           {"overflows", widget.Overflows},
                           {"textSize", tidy(widget.TextSize)}});
    }
    return {{"widgets", widgets}};
}

json DescribeWorld() {
    // These values stand when there is no player, so the keys are the same either way and `player`
    // is null. A held clock reports a scale of 0, whatever its set scale.
    json world = {{"scene", World::Get().Scene().Name},
                  {"time", Time::Now()},
                  {"timeScale", Time::IsHeld() ? 0 : Time::Scale()},
                  {"interaction", NameOf(InteractionTypes::Empty)},
                  {"player", nullptr},
                  {"plot", ToJson(Vec3(0))},
                  {"things", DescribeThings()}};
    if (PlayerManager::Instance()) {
        const FirstPersonCharacter& character = ThePlayer().Character();
        world["interaction"] = NameOf(CurrentInteraction());
        world["player"] = {{"position", ToJson(character.Position())},
                           {"yaw", character.Yaw()},
                           {"pitch", character.CameraPitch()}};
    }
    return world;
}

json DescribeJournal(const Driver::Journal& journal) {
    json calls = json::array();
    for (const auto& [service, name, arguments] : journal.Calls) {
        calls.push_back({{"service", service}, {"call", name}, {"args", arguments}});
    }
    return {{"calls", calls},
            {"sounds", journal.Sounds},
            {"errors", journal.Errors},
            {"missingTexts", journal.MissingTexts}};
}

// Takes its own copy, because `Quantile` sorts the times in place.
json DescribeStats(TickTimes times) {
    return {{"ticks", times.Each.size()},
            {"tickMs",
             {{"mean", times.Mean()}, {"p99", times.Quantile(0.99)}, {"max", times.Quantile(1)}}},
            {"residentMb", ResidentMegabytes()}};
}
