#pragma once

#include <optional>

#include "engine/core/Lazy.h"
#include "engine/model/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/scene/Roster.h"

// How a mesh's own paint is changed.
struct Material {
    Color Tint;
    // Light that it gives off, strongest at its edges.
    Color Glow = Colors::Black;
};
FIELDS(Material, Tint, Glow);

enum class DepthTest { Always, LessOrEqual, Greater };

// A line around a mesh: a mask marks the pixels it covers, then a fatter copy fills in around them.
struct OutlineStyle {
    Color Tint;
    // In interface units.
    float Width = 2;
    DepthTest MaskTest = DepthTest::Always;
    DepthTest FillTest = DepthTest::Always;
};

// Draws a mesh at its object.
class MeshRenderer final : public Rostered<MeshRenderer> {
public:
    // `Window` looks onto what another camera sees: where the mesh covers the screen it shows that
    // camera's picture of the same place on the screen, over its own paint, unlit.
    enum class Shading { Lit, Cloud, Water, Window };

    MeshRenderer() = default;
    explicit MeshRenderer(const Model& model) { Show(model); }

    void Show(const Model& model) {
        Geometry = [&model] { return model.GetMesh(); };
    }

    Lazy<Mesh> Geometry;
    Material Look;
    Shading Kind = Shading::Lit;
    bool CastsShadow = true;
    std::optional<OutlineStyle> Outline;
    // Drawn again as a glow of this colour where something nearer hides it, for a camera that
    // looks through things (`Camera::SeeThroughReach`).
    std::optional<Color> SeenThrough;
    // For water: laid over it from above, and repeated.
    const Lazy<Picture>* MainTexture = nullptr;
    const Lazy<Picture>* BumpMap = nullptr;
    // For a window: the picture, drawn by a camera with the same field of view as the one that
    // looks at the window, and how much of it shows over the paint.
    std::shared_ptr<const RenderTexture> View;
    float ViewShare = 1;
};
