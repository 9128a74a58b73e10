/*
 * Runs the game in real time in a window. Each turn of the loop handles the waiting events, works
 * out how many fixed ticks the clock has moved on, plays them and draws one picture.
 * `simulatedUntil` is the moment the ticks have reached, and it carries fractions of a tick from
 * one turn to the next. While minimized, the loop goes on handling events but plays and draws
 * nothing.
 */
#include "app/WindowedGame.h"

#include <ctime>

#include <SDL.h>

#include "app/App.h"
#include "app/DesktopInput.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Renderer.h"

namespace {

// After a stall the game takes up where it was, instead of racing to catch up.
constexpr int MostTicksPerFrame = 8;

struct WallClock {
    DateTime Now;
    int UtcOffsetSeconds;

    static WallClock Read() {
        const std::time_t unixTime = std::time(nullptr);
        std::tm local{};
        localtime_r(&unixTime, &local);
        // The offset is added in, so that the seconds read as local time: two hours ahead of UTC
        // adds 7200, and noon UTC becomes 14:00.
        return {{unixTime + local.tm_gmtoff}, static_cast<int>(local.tm_gmtoff)};
    }
};

double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

AppOptions OptionsFor(const std::string& dataFolder, const GlWindow& window) {
    const auto [now, utcOffset] = WallClock::Read();
    return {.Engine = {.DataFolder = dataFolder,
                       .Seed = SDL_GetPerformanceCounter(),
                       .Now = now,
                       .UtcOffsetSeconds = utcOffset,
                       .Pixels = window.Pixels(),
                       .SoundOutput = Audio::Output::Speakers},
            .Locale = platform::Locale::FromEnvironment()};
}

class WindowedGame {
public:
    explicit WindowedGame(const std::string& dataFolder) : _app(OptionsFor(dataFolder, _window)) {}

    void Run() {
        double simulatedUntil = SecondsNow();
        while (HandleEvents() && !_app.Surroundings().IsClosing) {
            const double now = SecondsNow();
            // If 100 ticks are owed, this moves the start up until 8 are, and drops the other 92.
            simulatedUntil = std::max(simulatedUntil, now - MostTicksPerFrame * Time::TickSeconds);
            // Rounded, so that a display at 60 a second gets one tick a frame and not none or two.
            const int ticks = RoundToInt((now - simulatedUntil) / Time::TickSeconds);
            // Moves on by whole ticks and not to `now`, so the remainder still counts. With 1.4
            // ticks owed, one is played and 0.4 stays; with 1.6, two are played and the next turn
            // starts 0.4 ahead. It moves on while minimized as well, so that time is not made up
            // later.
            simulatedUntil += ticks * Time::TickSeconds;
            if (ticks > 0 && !_isMinimized) {
                PlayFrame(ticks);
            } else {
                // Sleeps rather than spins; longer when minimized, as no tick is due to be played.
                SDL_Delay(_isMinimized ? 50 : 1);
            }
        }
        // Both ways out of the loop come through here, but an exception does not.
        _app.Quit();
    }

private:
    void PlayFrame(int ticks) {
        const auto [now, utcOffset] = WallClock::Read();
        Calendar::Get().Set(now, utcOffset);
        // Asked for every frame, so a change of window size needs no event of its own.
        ui::Screen::Get().Resize(_window.Pixels());
        for (int tick = 0; tick < ticks; ++tick) {
            // Comes before the tick so that the stick's press or move is there when that tick
            // dispatches fingers.
            _input.Update();
            _app.Tick();
        }
        _renderer.Draw();
        _renderer.Present();
        _window.Swap();
    }

    // False once the player has closed the window.
    bool HandleEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                // Events still queued behind this one are left unhandled.
                return false;
            }
            if (event.type == SDL_WINDOWEVENT) {
                HandleWindowEvent(event.window.event);
            }
            _input.Handle(event);
        }
        return true;
    }

    void HandleWindowEvent(int change) {
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Otherwise a key held before the switch could keep the stick walking after it.
            _input.ReleaseKeys();
            _app.SetFocus(change == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        if (change == SDL_WINDOWEVENT_MINIMIZED) {
            _isMinimized = true;
            events::Application::OnPause.Raise();
        } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                   change == SDL_WINDOWEVENT_FOCUS_GAINED) {
            _isMinimized = false;
        }
    }

    // The order of these members matters: `_app` takes the window's pixels while it is being
    // built, and `_input` keeps a reference to the window.
    GlWindow _window{GlWindow::Kind::OnScreen, "Trovenna", {1280, 720}};
    App _app;
    Renderer _renderer;
    DesktopInput _input{_window};
    bool _isMinimized = false;
};

}  // namespace

void PlayInWindow(const std::string& dataFolder) {
    WindowedGame(dataFolder).Run();
}
