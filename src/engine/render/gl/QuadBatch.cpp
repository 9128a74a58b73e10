/*
 * Gathers boxes, stars, pictures and letters as quads in one list of corners and indices, then
 * draws them in the order they were added. `Add` applies the placement, opacity and clip of that
 * moment and splits the list into runs, each with one clip and at most one picture. `Flush`
 * uploads the lists once, makes one draw call per run and empties them. Pictures are held by
 * pointer, so they must live until then.
 */
#include "engine/render/gl/QuadBatch.h"

#include "engine/text/Fonts.h"

namespace gl {

namespace {

// In ems. A little extra weight makes the letters as chunky as the rest of the game.
constexpr float ExtraWeight = 0.012f;
constexpr float OutlineWidth = 0.105f;
constexpr float OutlineDrop = 0.05f;

}  // namespace

// The order of this list sets the shader locations, 0 to 5. The byte colours arrive there as 0 to
// 1.
QuadBatch::QuadBatch(GlyphAtlas& glyphs)
    : _glyphs(glyphs),
      _geometry(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, Position)},
                                 {2, GL_FLOAT, offsetof(Corner, Uv)},
                                 {4, GL_FLOAT, offsetof(Corner, Shape)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Corner, Fill)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Corner, Edge)},
                                 {2, GL_FLOAT, offsetof(Corner, ModeAndBlur)}}) {}

void QuadBatch::Add(const Quad& quad) {
    // Only the last run can be joined, or the order of drawing would change. A quad without a
    // picture fits any run with its clip, and a run without one takes the first that comes: text,
    // picture A, a box and A again make one run, and picture B starts another.
    const bool joinsRun =
        !_runs.empty() && _runs.back().Clip == Clip &&
        (!quad.Picture || !_runs.back().Picture || quad.Picture == _runs.back().Picture);
    if (!joinsRun) {
        _runs.push_back({nullptr, Clip, _indices.size()});
    }
    if (quad.Picture) {
        _runs.back().Picture = quad.Picture;
    }
    const auto premultiplied = [this](Color color) {
        // Alpha is set to 1 before scaling so that it counts once, not squared. A colour of alpha
        // 0.5 at opacity 0.5 is scaled by 0.25.
        return ToBytes(color.WithAlpha(1) * (color.A * Opacity));
    };
    const auto first = static_cast<uint32_t>(_corners.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Placement is applied here and not in the shader, so quads placed differently can share a
        // draw call.
        _corners.push_back(
            {TransformPoint(Placement, {glm::mix(quad.Area.Min, quad.Area.Max, corner), 0}),
             glm::mix(quad.Uv.Min, quad.Uv.Max, corner),
             quad.Shape,
             premultiplied(corner.y > 0 ? quad.Top : quad.Bottom),
             premultiplied(quad.Edge),
             {static_cast<float>(quad.Kind), quad.Blur}});
    }
    // Two triangles share the diagonal from the first corner to the third. The second quad's
    // indices are 4, 5, 6 and 4, 6, 7.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::AddBox(const ui::RoundedBox& box) {
    if (box.Top.A <= 0 && box.Bottom.A <= 0 && box.Border <= 0) {
        return;
    }
    const Vec2 half = box.Area.Size() / 2.0f;
    // Room for the soft edge; a sharp one needs about a pixel.
    const float margin = box.Blur > 0 ? box.Blur : 2;
    // `Uv` measures from the box's centre in its own units: a sharp box of 100 by 40 spans -52 to
    // 52 and -22 to 22, margin included. The radius is held to half the shorter side, here 20, so
    // opposite corners cannot overlap.
    Add({.Kind = Mode::Box,
         .Area = {box.Area.Min - margin, box.Area.Max + margin},
         .Uv = {-half - margin, half + margin},
         .Top = box.Top,
         .Bottom = box.Bottom,
         .Edge = box.BorderColor,
         .Shape = {half, std::min({box.Radius, half.x, half.y}), box.Border},
         .Blur = box.Blur});
}

// Centred on the origin of `Placement`. `Uv` runs from -1 to 1 whatever the radius.
void QuadBatch::AddStar(float radius, Color color) {
    Add({.Kind = Mode::Star,
         .Area = {Vec2(-radius), Vec2(radius)},
         .Uv = {Vec2(-1), Vec2(1)},
         .Top = color});
}

void QuadBatch::AddPicture(const Texture& picture, const ui::Rect& area, const ui::Rect& uv,
                           Color tint) {
    Add({.Kind = Mode::Picture, .Area = area, .Uv = uv, .Top = tint, .Picture = &picture});
}

void QuadBatch::AddGlyphs(const TextLayout& layout, Color color, float grow, Vec2 shift) {
    // Turns `grow` from ems into the scale of the glyph image, where a larger `grow` means a lower
    // threshold. If an em were 40 pixels and the spread 8, growing by 0.1 would give 0.5 - 4 / 16
    // = 0.25.
    const float threshold = 0.5f - grow * GlyphImage::PixelsPerEm / (2 * GlyphImage::Spread);
    for (const auto& [face, index, pen] : layout.Glyphs) {
        const GlyphAtlas::Glyph& glyph = _glyphs.Find(face, index);
        // The glyph's box and `shift` are in ems and scale with the text; the pen position is
        // already in the layout's units.
        Add({.Kind = Mode::Glyph,
             .Area = {pen + (glyph.Min + shift) * layout.Size,
                      pen + (glyph.Max + shift) * layout.Size},
             .Uv = {glyph.UvMin, glyph.UvMax},
             .Top = color,
             .Shape = Vec4(threshold)});
    }
}

void QuadBatch::AddText(const TextLayout& layout, const TextStyle& style) {
    // Every outline goes down before any letter, or it would cut into its neighbour.
    if (style.Outline.A > 0) {
        // The lowered copy makes the outline heavier below the letters: at size 40 it sits 2 units
        // down.
        AddGlyphs(layout, style.Outline, OutlineWidth, {0, -OutlineDrop});
        AddGlyphs(layout, style.Outline, OutlineWidth, {0, 0});
    }
    AddGlyphs(layout, style.Tint, ExtraWeight, {0, 0});
}

void QuadBatch::Flush(Device& device, const Mat4& projection) {
    if (_runs.empty()) {
        return;
    }
    _geometry.Upload(std::as_bytes(std::span(_corners)), _indices, GL_STREAM_DRAW);
    device.Use("quad").Set("uProjection", projection);
    _glyphs.GetTexture().Bind(Slot::Main);
    glEnable(GL_BLEND);
    // Quads leave no depth behind, so they cannot hide each other or what is drawn later. The
    // depth test and blend function stay as the caller set them.
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < _runs.size(); ++i) {
        const auto& [picture, clip, first] = _runs[i];
        (picture ? *picture : _glyphs.GetTexture()).Bind(Slot::Second);
        if (!clip.IsEmpty()) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(RoundToInt(clip.Min.x), RoundToInt(clip.Min.y), RoundToInt(clip.Size().x),
                      RoundToInt(clip.Size().y));
        }
        // A run ends where the next begins, and the last at the end of the list: runs starting at
        // 0 and 12 of 18 indices draw 12 and then 6.
        _geometry.Draw(device.Stats, first,
                       (i + 1 < _runs.size() ? _runs[i + 1].FirstIndex : _indices.size()) - first);
        // Otherwise a following run without a clip would still be cut by this one.
        glDisable(GL_SCISSOR_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Placement, opacity and clip are kept for what is added next.
    _corners.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace gl
