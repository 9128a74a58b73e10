#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"

enum class Align { Left, Center, Right };

struct TextStyle {
    // The height of an em. Text that does not fit is wrapped, then shrunk, down to `MinSize`.
    float Size = 36;
    float MinSize = 26;
    Color Tint;
    Color Outline = Colors::Clear;
    Align Alignment = Align::Center;

    TextStyle Sized(float size) const {
        TextStyle style = *this;
        style.Size = size;
        return style;
    }

    TextStyle ShrinkingTo(float minSize) const {
        TextStyle style = *this;
        style.MinSize = minSize;
        return style;
    }

    TextStyle Tinted(Color tint) const {
        TextStyle style = *this;
        style.Tint = tint;
        return style;
    }

    TextStyle Aligned(Align alignment) const {
        TextStyle style = *this;
        style.Alignment = alignment;
        return style;
    }
};

// A text set in a box, about the box's centre with y up.
struct TextLayout {
    struct Glyph {
        int Face;
        uint32_t Index;
        Vec2 Pen;
    };

    std::vector<Glyph> Glyphs;
    // The first letter of each line.
    std::vector<size_t> LineStarts;
    float Size = 0;
    // It does not fit even at its smallest.
    bool Overflows = false;
};

TextLayout LayOutText(std::string_view text, Vec2 box, const TextStyle& style);
