/*
 * Plays the game by weighted random actions until enough game time has passed, and gathers what
 * went wrong as lines in a report. `Play` starts a game and loops over `Act`, which draws one
 * action, runs it and hands its description to `Check`. Every draw comes from one generator seeded
 * by the options, so adding, removing or reordering draws changes the rest of a run for the same
 * seed. A restart replaces the `Driver` but keeps the data folder, the generator and the report.
 */
#include "drive/Monkey.h"

#include <fmt/core.h>

#include "drive/Inspection.h"
#include "drive/WayBack.h"
#include "engine/ui/Widgets.h"
#include "game/bases/MiniGame.h"
#include "game/foundation/SaveSystem.h"

namespace {

// A new game on every other seed; on the rest, one past the first session with money to spend.
constexpr const char* PastTheTutorial =
    R"({"Tutorial": {"CurrentState": 14, "IsCompleted": true},
        "Resources": {"Resources": {"0": 20000, "1": 60}}})";
constexpr const char* DigButton = "InteractionView";
constexpr const char* MoveStick = "ControlUI._moveJoystick";
// Differs from the fingers that `Driver` and `StepBack` use for themselves, so their touches are
// not mixed up with these.
constexpr int Finger = 7;
constexpr int ActionsBetweenWayBackChecks = 40;
constexpr int MostStepsBack = 16;

Vec2 PixelsOf(const ui::Widget& widget) {
    return ui::Screen::Get().ToPixels(widget.Area.Center());
}

// Nameless widgets are left out because `Driver::Tap` finds its target by name.
std::vector<ui::Widget> TappableWidgets() {
    std::vector<ui::Widget> tappable;
    for (ui::Widget& widget : ui::VisibleWidgets()) {
        if (widget.IsInteractable && !widget.Name.empty() && ui::IsReachable(widget)) {
            tappable.push_back(std::move(widget));
        }
    }
    return tappable;
}

}  // namespace

// The folder is settled once, here, so that each restart finds the save of the game before it. The
// generator can read `_options` because that member is declared, and so initialised, first.
Monkey::Monkey(MonkeyOptions options) : _options(std::move(options)), _random(_options.Seed) {
    if (_options.DataFolder.empty()) {
        _options.DataFolder = _temporaryFolder.emplace().Path();
    }
}

Monkey::~Monkey() = default;

MonkeyReport Monkey::Play() {
    Start();
    _report.FirstMegabytes = ResidentMegabytes();
    double playedSeconds = 0;
    while (playedSeconds < _options.GameMinutes * 60) {
        Act();
        // Time is counted in ticks, not on the wall clock. Taking the times also empties them, so
        // no tick is counted twice.
        playedSeconds +=
            static_cast<double>(_game->TakeTickTimes().Each.size()) / Time::TicksPerSecond;
        // The count goes up first, so the check comes after actions 40, 80 and so on. A player who
        // is stuck is reported once, and a restart lets the run continue.
        if (++_report.Actions % ActionsBetweenWayBackChecks == 0 && !CanGetBackToDigging()) {
            _report.Faults.push_back(fmt::format("action {}: no way back to digging from {}",
                                                 _report.Actions, ShownWidgetNames()));
            Restart();
        }
    }
    _game->Quit();
    // Measured while the game still exists, as the first figure was, so that the two can be
    // compared.
    _report.LastMegabytes = ResidentMegabytes();
    _game.reset();
    return _report;
}

void Monkey::Start() {
    DriverOptions options;
    options.App.Engine.DataFolder = _options.DataFolder;
    options.App.Engine.Seed = _random();
    // `Restart` raises its count before it calls this, so the prepared record is used at most once
    // and cannot overwrite the progress of a later start.
    const bool isFirstStart = !_game && _report.Restarts == 0;
    if (isFirstStart && _options.Seed % 2 == 0) {
        options.Record = PastTheTutorial;
    }
    // The old game must be gone before the new one is built. Assignment alone would build the new
    // one first, and two games would share the global state and the data folder.
    _game.reset();
    _game = std::make_unique<Driver>(options);
    try {
        _game->Boot();
    } catch (const DriveError& error) {
        // A failed boot is noted as a fault and the run goes on with the game as it is.
        _report.Faults.push_back(fmt::format("start {}: {}", _report.Restarts, error.what()));
    }
    Check("start");
}

void Monkey::Act() {
    using Action = std::string (Monkey::*)();
    static const std::vector<std::pair<int, Action>> actions = {
        {30, &Monkey::TapSomething}, {20, &Monkey::Dig},           {8, &Monkey::Drag},
        {8, &Monkey::Stroll},        {10, &Monkey::Rest},          {6, &Monkey::VisitAStation},
        {4, &Monkey::LoseFocus},     {5, &Monkey::ChangeTheWorld}, {2, &Monkey::JumpTheCalendar},
        {1, &Monkey::Restart},
    };
    int total = 0;
    for (const auto& [weight, action] : actions) {
        total += weight;
    }
    // The weights add up to 94, so this draws 0 to 93. A draw of 35 is not below 30, leaves 5, and
    // 5 is below 20, so it digs; 93 comes down to 0 at the last entry and restarts.
    int drawn = Between(0, total - 1);
    Action chosen = actions.front().second;
    for (const auto& [weight, action] : actions) {
        if (drawn < weight) {
            chosen = action;
            break;
        }
        drawn -= weight;
    }
    std::string done;
    try {
        done = (this->*chosen)();
    } catch (const DriveError& error) {
        // What a monkey tries is often impossible; only what the game does about it matters.
        done = std::string("tried, but ") + error.what();
    } catch (const std::exception& error) {
        // This clause must stay after the one for `DriveError`, which is a `std::exception` too
        // and would otherwise count as a fault.
        _report.Faults.push_back(fmt::format("action {}: {}", _report.Actions, error.what()));
    }
    if (_options.IsTalkative) {
        fmt::print("{:6} {}\n", _report.Actions, done);
    }
    if (_game->HasAskedToClose()) {
        Restart();
    }
    Check(done);
}

void Monkey::Check(const std::string& action) {
    // Taking the journal empties it, so an error is reported once, under the action after which it
    // was found. The balances below are read afresh, so one that stays negative is reported after
    // each further action.
    const Driver::Journal journal = _game->TakeJournal();
    for (const std::string& error : journal.Errors) {
        _report.Faults.push_back(
            fmt::format("action {} ({}): logged {}", _report.Actions, action, error));
    }
    const PlayerResourceData& resources = SaveSystem::Data().Resources;
    for (const auto& [type, amount] : resources.Resources) {
        if (amount < 0) {
            _report.Faults.push_back(fmt::format("action {} ({}): {} is {}", _report.Actions,
                                                 action, NameOf(type), amount));
        }
    }
    for (const auto& [key, count] : resources.Collectables) {
        if (count < 0) {
            _report.Faults.push_back(fmt::format("action {} ({}): {} carried {} times",
                                                 _report.Actions, action, key, count));
        }
    }
}

// Backs out of whatever is open, as a lost player would, until digging is possible again.
bool Monkey::CanGetBackToDigging() {
    // The condition is tested before each step, so a player who is already free takes none, and at
    // most 16 are taken.
    for (int step = 0; step < MostStepsBack && !(_game->IsPlayable() && IsFreeToPlay()); ++step) {
        std::string done;
        try {
            done = StepBack(*_game, [this](size_t count) {
                // `StepBack` asks only when it has at least one way, so the range is not empty.
                return static_cast<size_t>(Between(0, static_cast<int>(count) - 1));
            });
        } catch (const DriveError& error) {
            done = error.what();
        }
        if (_options.IsTalkative) {
            fmt::print("       back: {}\n", done);
        }
        // Gives a closing window time to go before the next step looks at the screen.
        _game->Wait(1);
        Check("going back to digging");
        // A step back can itself lead out of the game, for instance by confirming an exit.
        if (_game->HasAskedToClose()) {
            Restart();
        }
    }
    return _game->IsPlayable() && IsFreeToPlay();
}

std::string Monkey::TapSomething() {
    const std::vector<ui::Widget> tappable = TappableWidgets();
    if (tappable.empty()) {
        _game->Wait(0.5);
        return "found nothing to tap";
    }
    const std::string name = OneOf(tappable).Name;
    _game->Tap(name);
    _game->Wait(Between(0.1, 1.5));
    return "tapped " + name;
}

std::string Monkey::Dig() {
    const std::optional<ui::Widget> button = ui::FindWidget(DigButton);
    if (!button || !ui::IsReachable(*button)) {
        return "could not reach the dig button";
    }
    const double seconds = Between(0.2, 4.0);
    _game->Touch(ui::Screen::Phase::Down, Finger, PixelsOf(*button));
    _game->Wait(seconds);
    _game->Lift(Finger);
    return fmt::format("held the dig button for {:.1f} s", seconds);
}

std::string Monkey::Drag() {
    const Vec2 screen = ui::Screen::Get().Size() * ui::Screen::Get().PixelsPerUnit();
    const auto anywhere = [&] {
        // Less one, so that the point stays within the last row and column of pixels.
        return Vec2(Between(0.0, screen.x - 1), Between(0.0, screen.y - 1));
    };
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    const int steps = Between(1, 12);
    _game->Touch(ui::Screen::Phase::Down, Finger, from);
    _game->Tick();
    for (int step = 1; step <= steps; ++step) {
        // Evenly spaced points that end on the target: from x 100 to 500 in 4 steps gives 200,
        // 300, 400 and 500. The tick after each lets the game see the finger at every one.
        const Vec2 at = from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
        _game->Touch(ui::Screen::Phase::Move, Finger, at);
        _game->Tick();
    }
    _game->Lift(Finger);
    _game->Tick();
    return fmt::format("dragged from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x,
                       to.y);
}

std::string Monkey::Stroll() {
    const std::optional<ui::Widget> stick = ui::FindWidget(MoveStick);
    if (!stick || !ui::IsReachable(*stick)) {
        return "could not reach the stick";
    }
    const Vec2 centre = PixelsOf(*stick);
    const float angle = static_cast<float>(Between(0.0, 2 * Pi));
    const double seconds = Between(0.3, 3.0);
    _game->Touch(ui::Screen::Phase::Down, Finger, centre);
    // The game has to see the finger land on the centre before it moves, so the two touches need a
    // tick between them.
    _game->Tick();
    _game->Touch(ui::Screen::Phase::Move, Finger,
                 centre + 90.0f * Vec2(std::cos(angle), std::sin(angle)));
    _game->Wait(seconds);
    _game->Lift(Finger);
    return fmt::format("walked for {:.1f} s", seconds);
}

std::string Monkey::Rest() {
    const double seconds = Between(0.5, 20.0);
    _game->Wait(seconds);
    return fmt::format("waited {:.1f} s", seconds);
}

// As a player who walks there: never from inside a window.
std::string Monkey::VisitAStation() {
    if (!IsFreeToPlay()) {
        return "could not walk away from the window";
    }
    std::vector<MiniGame*> found;
    World::Get().Scene().FindBelow(found);
    std::vector<Vec3> stations;
    for (const MiniGame* station : found) {
        if (station->IsLive()) {
            stations.push_back(station->Owner().Position());
        }
    }
    if (stations.empty()) {
        return "saw no station";
    }
    const Vec3 station = OneOf(stations);
    const Vec3 away = ThePlayer().Owner().Position() - station;
    // Two units from the station, level with it, on the player's side: from (0, 0, 0) with the
    // player at (3, 5, 4) this is about (1.2, 0, 1.6). The small x keeps `normalize` from dividing
    // by zero when the player is straight above the station.
    const Vec3 beside =
        station + 2.0f * glm::normalize(Vec3(away.x, 0, away.z) + Vec3(1e-3f, 0, 0));
    _game->Place(beside + Vec3(0, 0.1f, 0));
    _game->Wait(0.3);
    _game->Look(station + Vec3(0, 0.8f, 0));
    _game->Tap(DigButton);
    _game->Wait(1);
    return fmt::format("went to the station at ({:.1f}, {:.1f}, {:.1f})", station.x, station.y,
                       station.z);
}

std::string Monkey::LoseFocus() {
    const double seconds = Between(0.1, 30.0);
    _game->SetFocus(false);
    _game->Wait(seconds);
    _game->SetFocus(true);
    _game->Wait(0.5);
    return fmt::format("lost the focus for {:.1f} s", seconds);
}

std::string Monkey::ChangeTheWorld() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> settings = {
        {"ads", {"watch", "skip", "fail", "none", "ask"}},
        {"store", {"buy", "cancel", "hold", "down", "ask"}},
        {"online", {"on", "off"}},
    };
    const auto& [key, values] = OneOf(settings);
    const std::string& value = OneOf(values);
    // No wait follows, so it is the later actions that meet the new setting.
    _game->Set(key, value);
    return "set " + key + " " + value;
}

std::string Monkey::JumpTheCalendar() {
    static const std::vector<double> shifts = {-86400,    -3600, 600,      3600,
                                               20 * 3600, 86400, 3 * 86400};
    const double seconds = OneOf(shifts);
    // Moves the calendar alone, backwards as well as forwards; only the ticks of the wait count as
    // played time.
    Calendar::Get().Shift(seconds);
    _game->Wait(1);
    return fmt::format("moved the calendar by {} s", seconds);
}

std::string Monkey::Restart() {
    // Without `Quit`, the game is simply destroyed in `Start`, with no chance to close in order.
    const bool isClean = Between(0, 1) == 0;
    if (isClean) {
        _game->Quit();
    }
    ++_report.Restarts;
    Start();
    return isClean ? "closed the game and started it again" : "cut the power and started again";
}

int Monkey::Between(int low, int high) {
    // Both ends can be drawn, and `low` must not be above `high`.
    return std::uniform_int_distribution<int>(low, high)(_random);
}

double Monkey::Between(double low, double high) {
    // Here `high` itself is left out.
    return std::uniform_real_distribution<double>(low, high)(_random);
}

template <class T>
const T& Monkey::OneOf(const std::vector<T>& choices) {
    // The list must not be empty, since the range would then end at -1. The reference lasts as
    // long as the list does.
    return choices[static_cast<size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
}
