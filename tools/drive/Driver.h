#pragma once

#include <deque>
#include <set>

#include "app/App.h"
#include "app/VirtualFinger.h"
#include "drive/TickTimes.h"
#include "engine/core/Files.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

// A command that cannot be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    // A temporary data folder is used when none is named.
    AppOptions App{
        .Outside = {.Ads = platform::AdBehaviour::watch, .Store = platform::StoreBehaviour::buy}};
    // JSON to store as the saved record before the start.
    std::optional<std::string> Record;
    // Whether the paid offers come up by themselves. A test of something else turns them off,
    // since each would cover the screen at its own moment.
    bool Offers = true;
};

// Runs the real game, with no window and on a virtual clock, and plays it with fingers.
class Driver {
public:
    struct Journal {
        std::deque<platform::Journal::Call> Calls;
        std::vector<std::string> Sounds;
        std::vector<std::string> Errors;
        std::set<std::string> MissingTexts;
    };

    struct Shot {
        Picture Frame;
        FrameStats Stats;
        double DrawMs = 0;
    };

    explicit Driver(DriverOptions options = {});

    void Tick();
    void Wait(double seconds);
    // Until a location can be played, accepting the consent panel on the way.
    void Boot();
    bool IsPlayable() const;

    void Tap(const std::string& widget);
    // In pixels from the top left.
    void Touch(ui::Screen::Phase phase, int finger, Vec2 pixel);
    void Lift(int finger);
    void Look(Vec3 point);
    void Walk(Vec2 target);

    // For setting a scene up. Neither raises any event.
    void Place(Vec3 position);
    void Carve(Vec3 center, float radius);
    // A find of that key, come free and ready to be taken.
    void Drop(const std::string& key, Vec3 at);

    void SetFocus(bool hasFocus) { _app->SetFocus(hasFocus); }
    // Steers the platform.
    void Set(const std::string& key, const std::string& value);
    // As closing the window.
    void Quit() { _app->Quit(); }
    // The game asked to be closed, as from its pause menu.
    bool HasAskedToClose() { return _app->Surroundings().IsClosing; }

    Shot Draw();
    // Each is what has happened since it was last taken.
    Journal TakeJournal();
    TickTimes TakeTickTimes() { return std::exchange(_tickTimes, {}); }

private:
    // Away from the numbers that a caller would give its own fingers.
    static constexpr int OwnFinger = -100;

    void ListenForJournal();
    void KeepOffersAway();
    void Swipe(Vec2 degrees);

    std::optional<TemporaryFolder> _temporaryFolder;
    Journal _journal;
    std::vector<Subscription> _subscriptions;
    std::optional<App> _app;
    std::optional<GlWindow> _context;
    std::optional<Renderer> _renderer;
    std::map<int, Vec2> _fingersDown;
    VirtualFinger _finger{OwnFinger};
    TickTimes _tickTimes;
};
