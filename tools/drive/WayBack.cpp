#include "drive/WayBack.h"

#include <regex>

#include "engine/ui/Widgets.h"

namespace {

constexpr int Finger = 8;
constexpr int SweepsOfALock = 6;
constexpr int StepsOfASweep = 150;

// By the field that holds it: `_exitButton`, `_noThanksButton`, `Ad.close` and the like.
bool IsAWayOut(const std::string& name) {
    static const std::regex out(
        "_?(close|exit|back|cancel|nothanks|no|gotit|confirm|continue|resume|claim|accept|ok|skip|"
        "later)(button.*)?",
        std::regex::icase);
    std::string field = name.substr(name.rfind('.') + 1);
    field = field.substr(0, field.find('#'));
    return std::regex_match(field, out);
}

bool IsTappable(const ui::Widget& widget) {
    return widget.IsInteractable && !widget.Name.empty() && ui::IsReachable(widget);
}

// Across the dial and across again, always the same way and slowly enough that no number slips
// past between two frames, as a player turns a lock until each number clicks.
void SweepAcross(Driver& game, const ui::Widget& dial) {
    const ui::Screen& screen = ui::Screen::Get();
    const Vec2 centre = screen.ToPixels(dial.Area.Center());
    const float reach = dial.Area.Size().x * screen.PixelsPerUnit() * 0.4f;
    // Once it clicks open the window goes, and a finger left sweeping would walk the player off.
    for (int sweep = 0; sweep < SweepsOfALock && ui::FindWidget(dial.Name); ++sweep) {
        game.Touch(ui::Screen::Phase::Down, Finger, centre - Vec2(reach, 0));
        game.Tick();
        for (int step = 1; step <= StepsOfASweep && ui::FindWidget(dial.Name); ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(StepsOfASweep);
            game.Touch(ui::Screen::Phase::Move, Finger, centre + Vec2(reach * (2 * share - 1), 0));
            game.Tick();
        }
        game.Lift(Finger);
        game.Tick();
    }
}

}  // namespace

bool IsFreeToPlay() {
    for (const char* name : {"ControlUI._moveJoystick", "ControlUI._rotateJoystick"}) {
        const std::optional<ui::Widget> widget = ui::FindWidget(name);
        if (!widget || !IsTappable(*widget)) {
            return false;
        }
    }
    return true;
}

bool OffersAWayOut() {
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        if (IsTappable(widget) && IsAWayOut(widget.Name)) {
            return true;
        }
    }
    return false;
}

std::string StepBack(Driver& game, const std::function<size_t(size_t count)>& choose) {
    // A window over the lock, such as an offer, is dealt with first.
    const std::optional<ui::Widget> lock = ui::FindWidget("SafeMiniGameUI._dragZone");
    if (lock && ui::IsReachable(*lock)) {
        SweepAcross(game, *lock);
        return "turned the lock";
    }
    std::vector<std::string> tappable;
    std::vector<std::string> ways;
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        if (IsTappable(widget)) {
            tappable.push_back(widget.Name);
            if (IsAWayOut(widget.Name)) {
                ways.push_back(widget.Name);
            }
        }
    }
    // A window may have to be dealt with first, such as skill points to place; and a lesson lets a
    // finger through only where it points, the last of the ways.
    const std::optional<ui::Widget> hole = ui::FindWidget("TutorialTouchWindow._center");
    if (ways.empty()) {
        ways = tappable;
        if (hole) {
            ways.push_back(hole->Name);
        }
    }
    if (ways.empty()) {
        return "found no way out";
    }
    const std::string way = ways[choose(ways.size()) % ways.size()];
    if (hole && way == hole->Name) {
        const Vec2 point = ui::Screen::Get().ToPixels(hole->Area.Center());
        game.Touch(ui::Screen::Phase::Down, Finger, point);
        game.Tick();
        game.Lift(Finger);
        game.Tick();
        return "tapped where the lesson points";
    }
    game.Tap(way);
    return "tapped " + way;
}

std::string ShownWidgetNames() {
    std::string names;
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        if (!widget.Name.empty()) {
            names += (names.empty() ? "" : ", ") + widget.Name;
        }
    }
    return names;
}
