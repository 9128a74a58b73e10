#pragma once

#include "engine/scene/Roster.h"
#include "engine/text/TextLayout.h"

// Writing in the world, as on a sign: in its object's xy plane, read from -Z.
class TextMesh final : public Rostered<TextMesh> {
public:
    // The box and the style's sizes are in metres.
    TextMesh(std::string_view text, Vec2 box, const TextStyle& style)
        : Style(style), Layout(LayOutText(text, box, style)) {}

    TextStyle Style;
    TextLayout Layout;
};
