#pragma once

#include <map>

#include "engine/render/gl/Objects.h"

namespace gl {

// Every glyph that has been drawn, as a distance field in one texture.
class GlyphAtlas {
public:
    struct Glyph {
        // Its corners about the pen, in ems, and in the texture.
        Vec2 Min{0};
        Vec2 Max{0};
        Vec2 UvMin{0};
        Vec2 UvMax{0};
    };

    GlyphAtlas();

    // Starts afresh if the last frame ran out of room.
    void BeginFrame();
    const Glyph& Find(int face, uint32_t index);
    const Texture& GetTexture() const { return _texture; }

private:
    Texture _texture;
    std::map<std::pair<int, uint32_t>, Glyph> _glyphs;
    Int2 _pen{0};
    int _shelfHeight = 0;
    bool _isFull = false;
};

}  // namespace gl
