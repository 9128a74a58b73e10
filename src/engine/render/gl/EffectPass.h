#pragma once

#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/View.h"

namespace gl {

// Draws particles, and writing in the world.
class EffectPass {
public:
    explicit EffectPass(GlyphAtlas& glyphs);

    // Among the solid things.
    void DrawCrumbs(Device& device, const View& view);
    // After everything solid.
    void DrawBlended(Device& device, const View& view);

private:
    Mesh _crumb;
    Geometry _crumbs;
    QuadBatch _quads;
};

}  // namespace gl
