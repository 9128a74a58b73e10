/*
 * Packs glyph images from left to right on shelves in one square texture, rendering each glyph
 * when it is first looked for. When room runs out, glyphs already placed keep working and new ones
 * come back empty until BeginFrame clears the table.
 */
#include "engine/render/gl/GlyphAtlas.h"

#include "engine/text/Fonts.h"

namespace gl {

namespace {

constexpr int Side = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(Int2(Side), GL_R8) {}

void GlyphAtlas::BeginFrame() {
    if (std::exchange(_isFull, false)) {
        _glyphs.clear();
        _pen = Int2(0);
        _shelfHeight = 0;
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(int face, uint32_t index) {
    const auto [place, isNew] = _glyphs.try_emplace({face, index});
    Glyph& glyph = place->second;
    if (!isNew) {
        return glyph;
    }
    const GlyphImage image = Fonts::Get().Render(face, index);
    // An image 40 wide with the pen at 2030 would end at 2070, past 2048, so it starts a new shelf
    // above the tallest image of this one.
    if (_pen.x + image.Size.x > Side) {
        _pen = {0, _pen.y + std::exchange(_shelfHeight, 0)};
    }
    _isFull |= _pen.y + image.Size.y > Side;
    // The empty entry stays in the table, so a glyph without an image is not rendered again.
    if (_isFull || image.Distances.empty()) {
        return glyph;
    }

    _texture.Bind(Slot::Main);
    glTexSubImage2D(GL_TEXTURE_2D, 0, _pen.x, _pen.y, image.Size.x, image.Size.y, GL_RED,
                    GL_UNSIGNED_BYTE, image.Distances.data());
    // Half a texel in from every side, so that filtering never reaches a neighbour.
    const Vec2 size = Vec2(image.Size) - 1.0f;
    const Vec2 topLeft = Vec2(image.Offset) + Vec2(0.5f, -0.5f);
    const Vec2 texel = Vec2(_pen) + 0.5f;
    constexpr float toEms = 1.0f / GlyphImage::PixelsPerEm;
    constexpr float toUv = 1.0f / Side;
    // Image rows run from the top down, so the lower corner takes the larger v.
    glyph = {(topLeft - Vec2(0, size.y)) * toEms, (topLeft + Vec2(size.x, 0)) * toEms,
             (texel + Vec2(0, size.y)) * toUv, (texel + Vec2(size.x, 0)) * toUv};
    _pen.x += image.Size.x;
    _shelfHeight = std::max(_shelfHeight, image.Size.y);
    return glyph;
}

}  // namespace gl
