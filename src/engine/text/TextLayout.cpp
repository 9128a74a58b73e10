#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include <linebreak.h>

#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

namespace {

constexpr float LineHeight = 1.2f;
constexpr float CapitalHeight = 0.72f;
constexpr float ShrinkStep = 0.95f;
// How far a text shrinks to stay on its lines before it is wrapped instead.
constexpr float LeastUnwrapped = 0.92f;

// A run of glyphs, and its width in ems without the blanks at its end.
struct Line {
    size_t First = 0;
    size_t End = 0;
    float Width = 0;
};

bool IsHangul(char32_t letter) {
    return letter >= 0xAC00 && letter <= 0xD7A3;
}

// The middle dot parts katakana words, and may end a line.
bool IsKatakana(char32_t letter) {
    const bool isFull = letter >= 0x30A1 && letter <= 0x30FE && letter != 0x30FB;
    const bool isHalf = letter >= 0xFF66 && letter <= 0xFF9F;
    return isFull || isHalf;
}

bool IsPunctuation(char32_t letter) {
    constexpr std::u32string_view marks = U"!\"'(),-.:;?[]{}…、。「」『』！？，．：；（）・〜";
    return marks.find(letter) != marks.npos;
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
        // A katakana word is a borrowed word, and is read as one.
        const bool isKatakana = IsKatakana(letters[i]) && IsKatakana(letters[i + 1]);
        if (!IsBlank(letters[i]) && (isKorean || isKatakana || LeansBack(letters[i + 1]) ||
                                     IsSignOfAmount(letters[i], letters[i + 1]))) {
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

    // As many lines as wrapping at `width` gives, each about as long as the others.
    std::vector<Line> WrapEvenly(float width) const {
        const size_t count = Wrap(width).size();
        float narrow = 0;
        float wide = width;
        for (int step = 0; step < 12; ++step) {
            const float middle = (narrow + wide) / 2;
            (Wrap(middle).size() <= count ? wide : narrow) = middle;
        }
        std::vector<Line> lines = Wrap(wide);
        for (size_t i = 1; i < lines.size(); ++i) {
            KeepCompany(lines[i - 1], lines[i], width);
        }
        return lines;
    }

private:
    // The width in ems of the glyphs, without the blanks at their end.
    float Measure(size_t first, size_t end) const {
        float pen = 0;
        float inked = 0;
        for (size_t glyph = first; glyph < end; ++glyph) {
            pen += Glyphs[glyph].Advance;
            inked = IsBlank(Letters[Glyphs[glyph].Letter]) ? inked : pen;
        }
        return inked;
    }

    size_t CountLetters(const Line& line) const {
        size_t letters = 0;
        for (size_t glyph = line.First; glyph < line.End; ++glyph) {
            const char32_t letter = Letters[Glyphs[glyph].Letter];
            letters += !IsBlank(letter) && !IsPunctuation(letter);
        }
        return letters;
    }

    // A paragraph's last line of one letter alone takes the last word of the line before it.
    void KeepCompany(Line& before, Line& last, float width) const {
        const bool endsParagraph = BreakAfter(last.End - 1) == LINEBREAK_MUSTBREAK;
        const bool isWrapped = BreakAfter(before.End - 1) != LINEBREAK_MUSTBREAK;
        if (!endsParagraph || !isWrapped || CountLetters(last) != 1) {
            return;
        }
        for (size_t glyph = before.End - 1; glyph-- > before.First;) {
            if (BreakAfter(glyph) != LINEBREAK_ALLOWBREAK) {
                continue;
            }
            const Line moved{glyph + 1, last.End, Measure(glyph + 1, last.End)};
            if (moved.Width <= width) {
                before = {before.First, glyph + 1, Measure(before.First, glyph + 1)};
                last = moved;
            }
            return;
        }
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
    // A text a little too large shrinks to stay on its lines; only one much too large wraps.
    std::vector<Line> lines = paragraph.Wrap(std::numeric_limits<float>::infinity());
    const auto isNarrower = [](const Line& a, const Line& b) { return a.Width < b.Width; };
    const float widest = std::max_element(lines.begin(), lines.end(), isNarrower)->Width;
    const float height = (lines.size() - 1) * LineHeight + 1;
    const float fit = std::min(box.x / widest, box.y / height);
    if (fit < style.Size) {
        // A hair under the exact fit, which rounding could otherwise tip over the edge.
        layout.Size = fit * 0.999f;
    }
    const float least = std::max(style.Size * LeastUnwrapped, style.MinSize);
    if (layout.Size < least || !Fits(lines, box / layout.Size)) {
        layout.Size = style.Size;
        lines = paragraph.WrapEvenly(box.x / layout.Size);
        while (!Fits(lines, box / layout.Size) && layout.Size > style.MinSize) {
            layout.Size = std::max(layout.Size * ShrinkStep, style.MinSize);
            lines = paragraph.WrapEvenly(box.x / layout.Size);
        }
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
