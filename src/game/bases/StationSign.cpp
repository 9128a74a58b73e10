/*
 * Adds a station's localized words as a child of its model, sized by the sign.
 */
#include "game/bases/StationSign.h"

#include "engine/assets/Localization.h"
#include "engine/render/TextMesh.h"
#include "game/widgets/Theme.h"

namespace {

// Between the top of a model and a sign over it.
constexpr float SignRise = 0.25f;

}  // namespace

Object* AddStationSign(Object& model, const StationSign& sign, const Bounds& extent) {
    if (!sign.TextKey) {
        return nullptr;
    }
    const TextStyle style{.Size = sign.Size.y, .MinSize = sign.Size.y / 3, .Outline = Theme::Brown};
    // Half the sign's height is added because the place is its middle: over a top of 2, a sign 0.3
    // high stands at 2 + 0.25 + 0.15 = 2.4.
    const Vec3 overModel{0, extent.Max.y + SignRise + sign.Size.y / 2, extent.Center().z};
    Object& words = model.AddChild("Sign", sign.At.value_or(overModel));
    words.Attach<TextMesh>(Localize(sign.TextKey), sign.Size, style);
    return &words;
}
