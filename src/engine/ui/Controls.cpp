/*
 * Gives buttons and text fields their behaviour under a finger, and builds a round close button. A
 * button clicks only when the finger lifts inside it, and a field takes the keyboard on such a
 * lift. Each change to a field's value redraws the line first and then tells the listeners.
 */
#include "engine/ui/Controls.h"

#include "engine/ui/Screen.h"

namespace ui {

void Button::Paint(Painter& painter) const {
    const float brightness = !_isInteractable ? DisabledShade : _isPressed ? 0.86f : 1;
    PaintShaded(painter, Tint().Shaded(brightness));
}

void Button::OnFingerUp(const Touch& touch) {
    // Cleared before the click is raised, and also when the finger lifts elsewhere.
    _isPressed = false;
    if (ScreenRect().Contains(touch.Position)) {
        OnClick.Raise();
    }
}

void TextField::Type(std::string_view text) {
    _value += text;
    ShowValue();
    OnChanged.Raise(_value);
}

void TextField::Erase() {
    if (_value.empty()) {
        return;
    }
    // Back over the bytes that continue a letter, then the one that starts it.
    size_t end = _value.size() - 1;
    // Continuation bytes in UTF-8 have the form 10xxxxxx. For "é", bytes C3 A9, the loop steps
    // over A9 and stops at C3, so both are erased.
    while (end > 0 && (static_cast<unsigned char>(_value[end]) & 0xC0) == 0x80) {
        --end;
    }
    _value.erase(end);
    ShowValue();
    OnChanged.Raise(_value);
}

void TextField::Focus() {
    // The keyboard changes hands first, because ShowValue draws the caret only for the current
    // typist.
    Screen::Get().GiveKeyboard(this);
    ShowValue();
}

void TextField::OnFingerUp(const Touch& touch) {
    if (ScreenRect().Contains(touch.Position)) {
        Focus();
    }
}

void TextField::ShowValue() const {
    if (Shown) {
        const bool hasKeyboard = Screen::Get().Typist() == this;
        Shown->SetText(_value + (hasKeyboard ? "|" : ""));
    }
}

}  // namespace ui

namespace ui {

Button& CloseButton(Node& parent, std::string name, const Placement& place, Color face,
                    Color edge) {
    constexpr const char* cross = "\uf00d";
    auto& button = parent.Put<Button>(std::move(name), place,
                                      PanelStyle{.Face = Lerp(face, Colors::White, 0.2f),
                                                 .FaceBottom = face,
                                                 .Radius = 1000,
                                                 .Border = 6,
                                                 .BorderColor = edge,
                                                 .Lip = 12,
                                                 .Shadow = 10});
    // Half the button's height, so a button 80 high gets a cross of size 40.
    const float glyph = place.Size.y * 0.5f;
    button.Put<Text>("", Centered(Vec2(glyph), {0, 5}), TextStyle{.Size = glyph, .Outline = edge},
                     cross);
    return button;
}

}  // namespace ui
