#pragma once

#include <set>

#include "app/VirtualFinger.h"
#include "engine/render/GlWindow.h"

union SDL_Event;

// Turns touches, the mouse and a few keys into fingers. A mouse is only one finger, so the keys
// press the stick and the buttons as further ones.
class DesktopInput {
public:
    explicit DesktopInput(const GlWindow& window);

    void Handle(const SDL_Event& event);
    // Keeps the stick held as the keys say; call it before every tick.
    void Update();
    void ReleaseKeys();

private:
    // A key presses the first of its widgets that a finger can reach.
    struct KeyButton {
        int Scancode;
        std::vector<const char*> Widgets;
        VirtualFinger Finger;
    };

    void HandleKey(int scancode, bool isDown);
    void HandleTouch(const SDL_Event& event);
    Vec2 FromWindow(int x, int y) const;

    const GlWindow& _window;
    VirtualFinger _mouse{-1};
    VirtualFinger _stick{-2};
    std::vector<KeyButton> _buttons;
    std::set<int> _heldKeys;
    // The system's text input is on only while a field has the keyboard.
    bool _isTyping = false;
};
