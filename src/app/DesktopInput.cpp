/*
 * Routes SDL events to fingers on the interface screen. Touches are pushed to it directly, while
 * the mouse and the keys go through a `VirtualFinger`. Key events also keep `_heldKeys` up to
 * date, and `Update` turns that set into a stick direction, so walking depends on what is held and
 * not on when events arrive.
 */
#include "app/DesktopInput.h"

#include <SDL.h>

DesktopInput::DesktopInput(const GlWindow& window)
    : _window(window),
      _buttons{{SDL_SCANCODE_SPACE, {"ControlUI._jumpButton"}, VirtualFinger(-3)},
               {SDL_SCANCODE_E, {"InteractionView"}, VirtualFinger(-4)},
               // Backs out of a notice, an offer, the question, then the menu; or opens the menu.
               {SDL_SCANCODE_ESCAPE,
                {"SpecialOffers._buyInfoUI._confirmButton",
                 "StarterOffers._buyInfoUI._confirmButton", "SmartOffers._buyInfoUI._confirmButton",
                 "InitialOffer._buyInfoUI._confirmButton", "SpecialOffersUI._closeButton",
                 "SpecialOffersUI._noThanksButton", "StarterOffersUI._closeButton",
                 "SmartOffersUI._closeButton", "InitialOfferUI._closeButton",
                 "ConfirmationWindow._noButton", "PauseUI._continueButton", "GameUI._pauseButton"},
                VirtualFinger(-5)}} {
    // Or every touch would come a second time, as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

Vec2 DesktopInput::FromWindow(int x, int y) const {
    // Mouse events count in window units, which on a dense display are larger than pixels: in a
    // window 1280 wide with 2560 pixels, x = 640 is pixel 1280.
    return ui::Screen::Get().FromPixels(Vec2(x, y) * Vec2(_window.Pixels()) / Vec2(_window.Size()));
}

void DesktopInput::Handle(const SDL_Event& event) {
    const bool isMouseButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isMouseButton && event.button.button == SDL_BUTTON_LEFT) {
        event.type == SDL_MOUSEBUTTONDOWN ? _mouse.Down(FromWindow(event.button.x, event.button.y))
                                          : _mouse.Up();
    } else if (event.type == SDL_MOUSEMOTION) {
        _mouse.Move(FromWindow(event.motion.x, event.motion.y));
    } else if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat) {
        // Repeats are left out, because each would lift the button's finger and press it again.
        HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
               event.type == SDL_FINGERUP) {
        HandleTouch(event);
    }
}

void DesktopInput::HandleTouch(const SDL_Event& event) {
    using Phase = ui::Screen::Phase;
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    ui::Screen& screen = ui::Screen::Get();
    const Phase phase = event.type == SDL_FINGERDOWN ? Phase::Down
                        : event.type == SDL_FINGERUP ? Phase::Up
                                                     : Phase::Move;
    // SDL gives a touch as shares of the window, from 0 to 1, so the pixel size alone scales it.
    const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(screen.Pixels());
    // The mask keeps the number at zero or above, so a touch cannot share one with the virtual
    // fingers, which use -1 to -5.
    screen.Push(phase,
                {static_cast<int>(event.tfinger.fingerId & 0xFFFFFF), screen.FromPixels(pixel)});
}

void DesktopInput::HandleKey(int scancode, bool isDown) {
    if (isDown) {
        _heldKeys.insert(scancode);
    } else {
        _heldKeys.erase(scancode);
    }
    for (KeyButton& button : _buttons) {
        if (button.Scancode == scancode && isDown) {
            // The order matters: the first widget that can be reached takes the press, and the
            // rest are not tried.
            for (const char* widget : button.Widgets) {
                if (button.Finger.DownOn(widget)) {
                    break;
                }
            }
        } else if (button.Scancode == scancode) {
            // Does nothing if no widget took the press.
            button.Finger.Up();
        }
    }
}

void DesktopInput::Update() {
    const auto axis = [this](int less, int more) {
        // Opposite keys cancel out: D alone gives 1, A alone -1, both or neither 0.
        return static_cast<int>(_heldKeys.contains(more)) -
               static_cast<int>(_heldKeys.contains(less));
    };
    _stick.Steer({axis(SDL_SCANCODE_A, SDL_SCANCODE_D), axis(SDL_SCANCODE_S, SDL_SCANCODE_W)});
}

void DesktopInput::ReleaseKeys() {
    // The stick lets go at the next `Update`, which then steers by zero.
    _heldKeys.clear();
}
