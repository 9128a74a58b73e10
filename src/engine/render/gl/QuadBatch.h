#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/ui/Painter.h"

namespace gl {

// Flat, blended things, drawn in order with as few calls as their pictures and clipping allow: the
// whole interface, and signs and soft particles in the world.
class QuadBatch {
public:
    explicit QuadBatch(GlyphAtlas& glyphs);

    // These hold for what is added next.
    Mat4 Placement{1};
    float Opacity = 1;
    // In pixels; empty for no clipping.
    ui::Rect Clip;

    void AddBox(const ui::RoundedBox& box);
    void AddStar(float radius, Color color);
    void AddText(const TextLayout& layout, const TextStyle& style);
    void AddPicture(const Texture& picture, const ui::Rect& area, const ui::Rect& uv, Color tint);

    // Draws and forgets everything.
    void Flush(Device& device, const Mat4& projection);

private:
    // As quad.glsl numbers them.
    enum class Mode { Box, Glyph, Picture, Star };

    struct Corner {
        Vec3 Position;
        Vec2 Uv;
        Vec4 Shape;
        Bytes4 Fill;
        Bytes4 Edge;
        Vec2 ModeAndBlur;
    };

    struct Run {
        const Texture* Picture;
        ui::Rect Clip;
        size_t FirstIndex;
    };

    struct Quad {
        Mode Kind;
        ui::Rect Area;
        ui::Rect Uv;
        Color Top;
        Color Bottom = Top;
        Color Edge;
        Vec4 Shape{0};
        float Blur = 0;
        const Texture* Picture = nullptr;
    };

    void Add(const Quad& quad);
    void AddGlyphs(const TextLayout& layout, Color color, float grow, Vec2 shift);

    GlyphAtlas& _glyphs;
    Geometry _geometry;
    std::vector<Corner> _corners;
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace gl
