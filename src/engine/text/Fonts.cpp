/*
 * Turns text into placed glyphs, and glyphs into distance fields. Shaping cuts the text into runs
 * of letters that share a face and lets HarfBuzz place each run; every glyph names its face, so
 * that rendering can find the outlines again. Both go through Open, which loads a font on first
 * need and keeps it until the destructor. HarfBuzz and FreeType read the same file and index,
 * which is why a glyph number from one is valid in the other.
 */
#include "engine/text/Fonts.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/assets/Localization.h"

namespace {

// These numbers index _faces, so their order must be that of the families in the constructor.
enum FaceNumber { Latin, Icons, Chinese, Japanese, Korean };

constexpr int UnitsPerEm = 1024;

struct FontFile {
    std::string Path;
    int Index = 0;
};

// Of the upright fonts listed for the family, the one nearest to bold wins, and the first among
// equals. Regular weight is 80 and bold is 200, so a regular font scores 880 and a bold one 1000.
// With no match the path stays empty, and Open then throws.
FontFile Locate(const char* family) {
    FcPattern* wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, wanted, fields);
    FontFile best;
    int bestScore = -1;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const auto number = [&](const char* field) {
            int value = 0;
            FcPatternGetInteger(fonts->fonts[i], field, 0, &value);
            return value;
        };
        FcChar8* file = nullptr;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        const std::string path = file ? reinterpret_cast<const char*>(file) : "";
        // HarfBuzz cannot read the packed copies made for web pages.
        const bool isUsable = number(FC_SLANT) == FC_SLANT_ROMAN && path.find(".woff") == path.npos;
        const int score = 1000 - std::abs(number(FC_WEIGHT) - FC_WEIGHT_BOLD);
        if (isUsable && score > bestScore) {
            bestScore = score;
            best = {path, number(FC_INDEX)};
        }
    }
    FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(wanted);
    return best;
}

// Chinese, Japanese and Korean share letters but draw some of them differently.
int EastAsianFace() {
    const std::string& language = Localization::Get().Language();
    return language == "Japanese" ? Japanese : language == "Korean" ? Korean : Chinese;
}

}  // namespace

Fonts::Fonts()
    : _faces{{"Noto Sans"},
             {"forkawesome"},
             {"Noto Sans CJK SC"},
             {"Noto Sans CJK JP"},
             {"Noto Sans CJK KR"}} {
    FT_Init_FreeType(&_library);
    FT_Property_Set(_library, "bsdf", "spread", &GlyphImage::Spread);
}

Fonts::~Fonts() {
    for (const Face& face : _faces) {
        hb_font_destroy(face.Shaper);
    }
    FT_Done_FreeType(_library);
}

Fonts::Face& Fonts::Open(int number) {
    Face& face = _faces[number];
    if (face.Shaper) {
        return face;
    }
    const FontFile file = Locate(face.Family);
    if (FT_New_Face(_library, file.Path.c_str(), file.Index, &face.Outlines) != 0) {
        throw FatalError(fmt::format("the font \"{}\" is not installed", face.Family));
    }
    FT_Set_Pixel_Sizes(face.Outlines, 0, GlyphImage::PixelsPerEm);
    hb_blob_t* bytes = hb_blob_create_from_file(file.Path.c_str());
    hb_face_t* tables = hb_face_create(bytes, file.Index);
    // Set only after the outlines have opened, because Open takes a shaper to mean that the face
    // is ready.
    face.Shaper = hb_font_create(tables);
    hb_font_set_scale(face.Shaper, UnitsPerEm, UnitsPerEm);
    // The font keeps its own reference to the tables, and they to the bytes.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
    return face;
}

int Fonts::FaceFor(char32_t letter) {
    for (const int face : {int{Latin}, int{Icons}, EastAsianFace()}) {
        // Control letters, such as a line feed, go to the first face without a search for a glyph.
        if (letter < ' ' || FT_Get_Char_Index(Open(face).Outlines, letter) != 0) {
            return face;
        }
    }
    return -1;
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    for (size_t first = 0, end = 0; first < text.size(); first = end) {
        const int face = FaceFor(text[first]);
        while (end < text.size() && FaceFor(text[end]) == face) {
            ++end;
        }
        // Letters that no face has form runs of their own under -1, and are shaped with the first
        // face, which gives its missing glyph for them.
        ShapeRun(text, first, end - first, std::max(face, 0), glyphs);
    }
    return glyphs;
}

void Fonts::ShapeRun(std::u32string_view text, size_t first, size_t count, int face,
                     std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* buffer = hb_buffer_create();
    const std::vector<uint32_t> letters(text.begin(), text.end());
    // The whole text goes in with the run marked inside it, so that HarfBuzz sees the neighbouring
    // letters and counts clusters from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer, letters.data(), static_cast<int>(letters.size()), first,
                        static_cast<int>(count));
    // Named, so that the machine's own locale has no say.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(Open(face).Shaper, buffer, nullptr, 0);
    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &length);
    constexpr float toEms = 1.0f / UnitsPerEm;
    for (unsigned i = 0; i < length; ++i) {
        glyphs.push_back({face, infos[i].codepoint, infos[i].cluster,
                          Vec2(places[i].x_offset, places[i].y_offset) * toEms,
                          places[i].x_advance * toEms});
    }
    hb_buffer_destroy(buffer);
}

GlyphImage Fonts::Render(int face, uint32_t glyph) {
    FT_Face outlines = Open(face).Outlines;
    FT_GlyphSlot slot = outlines->glyph;
    // Going through a bitmap copes with the overlapping contours that some glyphs have.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return {};
    }
    // The second render has added the spread on each side, so a bitmap of 30 by 40 is 50 by 60 by
    // now.
    GlyphImage image{Int2(slot->bitmap.width, slot->bitmap.rows),
                     {slot->bitmap_left, slot->bitmap_top}};
    for (int y = 0; y < image.Size.y; ++y) {
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        image.Distances.insert(image.Distances.end(), row, row + image.Size.x);
    }
    return image;
}
