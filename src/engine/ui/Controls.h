#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphics.h"

namespace ui {

// A panel that is clicked when a finger lands on it and lifts on it.
class Button : public Panel {
public:
    // How much darker it is drawn while it cannot be pressed.
    static constexpr float DisabledShade = 0.72f;

    explicit Button(const PanelStyle& style) : Panel(style) { CatchesTouches = true; }

    Event<> OnClick;

    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

private:
    void Paint(Painter& painter) const override;
    bool AcceptsInput() const override { return _isInteractable; }
    void OnFingerDown(const Touch&) override { _isPressed = true; }
    void OnFingerUp(const Touch& touch) override;
    void OnFingerLost(const Touch&) override { _isPressed = false; }

    bool _isInteractable = true;
    bool _isPressed = false;
};

// A line that the player types into. A tap on it gives it the keyboard, and what the keyboard
// types comes through the screen.
class TextField final : public Panel {
public:
    explicit TextField(const PanelStyle& style) : Panel(style) { CatchesTouches = true; }

    Event<const std::string&> OnChanged;
    // Where the line is shown, with a caret after it while the field has the keyboard.
    Ref<Text> Shown;

    const std::string& Value() const { return _value; }
    void Type(std::string_view text);
    // The last letter goes.
    void Erase();
    void Focus();

private:
    void OnFingerUp(const Touch& touch) override;
    void ShowValue() const;

    std::string _value;
};

// Draws nothing, and reports the finger on it.
class TouchArea final : public Node {
public:
    TouchArea() { CatchesTouches = true; }

    // The part of it that is drawn and aimed at; none for a pad that takes the whole screen.
    Ref<Node> Face;

    Event<const Touch&> OnDown;
    Event<const Touch&> OnDrag;
    Event<const Touch&> OnUp;
    // The finger did not lift, but no longer counts: the area was hidden, or the app lost focus.
    Event<const Touch&> OnLost;

private:
    void OnFingerDown(const Touch& touch) override { OnDown.Raise(touch); }
    void OnFingerDrag(const Touch& touch) override { OnDrag.Raise(touch); }
    void OnFingerUp(const Touch& touch) override { OnUp.Raise(touch); }
    void OnFingerLost(const Touch& touch) override { OnLost.Raise(touch); }
};

// A thick round button with a cross, for the windows that stand in for a device's own and are
// drawn below the game's widgets.
Button& CloseButton(Node& parent, std::string name, const Placement& place, Color face, Color edge);

}  // namespace ui
