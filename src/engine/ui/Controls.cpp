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
