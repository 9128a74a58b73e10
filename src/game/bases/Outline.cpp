/*
 * Keeps the look of an outline and writes it to the mesh renderers it covers. Every setter stores
 * its value and applies the whole style again, and a hidden outline clears the style from the
 * renderers.
 */
#include "game/bases/Outline.h"

// The fields are set directly so that `SetMode` applies them all at once. The outline stays hidden
// until it is enabled.
Outline& Outline::OfStation(Object& station, float width) {
    auto& outline = station.Attach<Outline>();
    outline._color = Colors::White;
    outline._width = width;
    outline.SetMode(Mode::OutlineVisible);
    return outline;
}

void Outline::SetShown(bool isShown) {
    _isEnabled = isShown;
    Apply();
}

void Outline::SetMode(Mode mode) {
    _mode = mode;
    Apply();
}

void Outline::SetColor(Color color) {
    _color = color;
    Apply();
}

void Outline::SetWidth(float width) {
    _width = width;
    Apply();
}

OutlineStyle Outline::Style() const {
    using enum DepthTest;
    switch (_mode) {
        case Mode::OutlineAll:
            return {_color, _width, Always, Always};
        case Mode::OutlineVisible:
            return {_color, _width, Always, LessOrEqual};
        case Mode::OutlineHidden:
            return {_color, _width, Always, Greater};
        case Mode::OutlineAndSilhouette:
            return {_color, _width, LessOrEqual, Always};
        case Mode::SilhouetteOnly:
            // No width, so no line is left around the mesh.
            return {_color, 0, LessOrEqual, Greater};
    }
    return {};
}

void Outline::Apply() {
    std::vector<MeshRenderer*> renderers;
    if (_definedRenderer) {
        renderers.push_back(_definedRenderer.Get());
    } else {
        // Searched anew each time, so a mesh added later gets the outline at the next change, such
        // as the next time it is shown.
        Owner().FindBelow(renderers);
    }
    for (MeshRenderer* renderer : renderers) {
        renderer->Outline = _isEnabled ? std::optional(Style()) : std::nullopt;
    }
}
