#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

namespace {

constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
constexpr float ShrinkStep = 0.95f;

// A run of glyphs, and its width in ems without the blanks at its end.
struct Line {
    size_t First = 0;
    size_t End = 0;
    float Width = 0;
};

bool IsHangul(char32_t letter) {
    return letter >= 0xAC00 && letter <= 0xD7A3;
}

// Small kana and the long-vowel mark, which belong to the letter before them.
bool LeansBack(char32_t letter) {
    constexpr std::u32string_view leaning = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    return leaning.find(letter) != leaning.npos;
}

bool IsBlank(char32_t letter) {
    return letter <= ' ' || letter == U'\u3000';
}

// A sign before an amount, as in "+$400", which the rules of line breaking would let part.
bool IsSignOfAmount(char32_t letter, char32_t next) {
    constexpr std::u32string_view signs = U"+-\u2212";
    constexpr std::u32string_view amounts = U"$\u20AC\u00A3\u00A50123456789";
    return signs.find(letter) != signs.npos && amounts.find(next) != amounts.npos;
}

// For each letter, whether a line may or must end after it.
std::string FindBreaks(const std::u32string& letters) {
    std::string breaks(letters.size(), LINEBREAK_NOBREAK);
    const std::vector<utf32_t> codes(letters.begin(), letters.end());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    for (size_t i = 0; i + 1 < letters.size(); ++i) {
        // Korean has spaces, and reads badly when it is broken anywhere else.
        const bool isKorean = IsHangul(letters[i]) || IsHangul(letters[i + 1]);
        if (!IsBlank(letters[i]) &&
            (isKorean || LeansBack(letters[i + 1]) || IsSignOfAmount(letters[i], letters[i + 1]))) {
            breaks[i] = LINEBREAK_NOBREAK;
        }
    }
    return breaks;
}

struct Paragraph {
    std::u32string Letters;
    std::string Breaks = FindBreaks(Letters);
    std::vector<ShapedGlyph> Glyphs = Fonts::Get().Shape(Letters);

    char BreakAfter(size_t glyph) const {
        if (glyph + 1 == Glyphs.size()) {
            return LINEBREAK_MUSTBREAK;
        }
        const size_t next = Glyphs[glyph + 1].Letter;
        return next > Glyphs[glyph].Letter ? Breaks[next - 1] : LINEBREAK_NOBREAK;
    }

    // As many words as fit, and always at least one.
    Line LineFrom(size_t first, float width) const {
        Line line{first, first};
        float pen = 0;
        float inked = 0;
        for (size_t glyph = first; glyph < Glyphs.size(); ++glyph) {
            pen += Glyphs[glyph].Advance;
            inked = IsBlank(Letters[Glyphs[glyph].Letter]) ? inked : pen;
            if (inked > width && line.End > first) {
                break;
            }
            const char rule = BreakAfter(glyph);
            if (rule == LINEBREAK_ALLOWBREAK || rule == LINEBREAK_MUSTBREAK) {
                line = {first, glyph + 1, inked};
            }
            if (rule == LINEBREAK_MUSTBREAK) {
                break;
            }
        }
        return line;
    }

    std::vector<Line> Wrap(float width) const {
        std::vector<Line> lines;
        for (size_t first = 0; first < Glyphs.size(); first = lines.back().End) {
            lines.push_back(LineFrom(first, width));
        }
        return lines;
    }
};

bool Fits(const std::vector<Line>& lines, Vec2 ems) {
    const auto isTooWide = [&](const Line& line) { return line.Width > ems.x; };
    return (lines.size() - 1) * LineHeight + 1 <= ems.y &&
           std::none_of(lines.begin(), lines.end(), isTooWide);
}

}  // namespace

TextLayout LayOutText(std::string_view text, Vec2 box, const TextStyle& style) {
    TextLayout layout{.Size = style.Size};
    if (text.empty()) {
        return layout;
    }
    const Paragraph paragraph{DecodeUtf8(text)};
    std::vector<Line> lines = paragraph.Wrap(box.x / layout.Size);
    while (!Fits(lines, box / layout.Size) && layout.Size > style.MinSize) {
        layout.Size = std::max(layout.Size * ShrinkStep, style.MinSize);
        lines = paragraph.Wrap(box.x / layout.Size);
    }
    layout.Overflows = !Fits(lines, box / layout.Size);

    float baseline = ((lines.size() - 1) * LineHeight - CapitalHeight) / 2;
    for (const Line& line : lines) {
        const float slack = box.x / layout.Size - line.Width;
        float pen = slack * static_cast<float>(style.Alignment) / 2 - box.x / layout.Size / 2;
        layout.LineStarts.push_back(paragraph.Glyphs[line.First].Letter);
        for (size_t i = line.First; i < line.End; ++i) {
            const ShapedGlyph& glyph = paragraph.Glyphs[i];
            if (!IsBlank(paragraph.Letters[glyph.Letter])) {
                layout.Glyphs.push_back(
                    {glyph.Face, glyph.Index, (Vec2(pen, baseline) + glyph.Offset) * layout.Size});
            }
            pen += glyph.Advance;
        }
        baseline -= LineHeight;
    }
    return layout;
}
