#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

struct hb_font_t;
struct FT_FaceRec_;
struct FT_LibraryRec_;

// One shaped glyph. Lengths are in ems.
struct ShapedGlyph {
    int Face = 0;
    uint32_t Index = 0;
    // The first letter of the text that it stands for.
    size_t Letter = 0;
    Vec2 Offset{0};
    float Advance = 0;
};

// A glyph as a distance field: 128 on its edge, more inside. The top row comes first.
struct GlyphImage {
    static constexpr int PixelsPerEm = 56;
    static constexpr int Spread = 10;

    Int2 Size{0};
    // Of its top left corner, from the pen, with y up.
    Int2 Offset{0};
    std::vector<uint8_t> Distances;
};

// The system's fonts, opened as letters need them. Each letter takes the first that has it.
class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    bool HasGlyph(char32_t letter) { return FaceFor(letter) >= 0; }
    std::vector<ShapedGlyph> Shape(std::u32string_view text);
    GlyphImage Render(int face, uint32_t glyph);

private:
    struct Face {
        const char* Family;
        hb_font_t* Shaper = nullptr;
        FT_FaceRec_* Outlines = nullptr;
    };

    int FaceFor(char32_t letter);
    Face& Open(int face);
    void ShapeRun(std::u32string_view text, size_t first, size_t count, int face,
                  std::vector<ShapedGlyph>& glyphs);

    FT_LibraryRec_* _library = nullptr;
    std::vector<Face> _faces;
};
