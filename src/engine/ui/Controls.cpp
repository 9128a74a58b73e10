#include "engine/ui/Controls.h"

namespace ui {

void Button::Paint(Painter& painter) const {
    const float brightness = !_isInteractable ? 0.72f : _isPressed ? 0.86f : 1;
    PaintShaded(painter, Tint().Shaded(brightness));
}

void Button::OnFingerUp(const Touch& touch) {
    _isPressed = false;
    if (ScreenRect().Contains(touch.Position)) {
        OnClick.Raise();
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
    const float glyph = place.Size.y * 0.5f;
    button.Put<Text>("", Centered(Vec2(glyph), {0, 5}), TextStyle{.Size = glyph, .Outline = edge},
                     cross);
    return button;
}

}  // namespace ui
