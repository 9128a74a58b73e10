#include "game/treasure/kinds/CollectableWithText.h"

#include "engine/assets/Localization.h"
#include "game/widgets/Theme.h"

namespace {

// Of the model's front, so that the writing keeps off its edges.
constexpr float TextShare = 0.8f;
// Just in front of the face, so that it is never lost in it.
constexpr float Lift = 0.004f;

}  // namespace

void CollectableWithText::Start() {
    Collectable::Start();
    const Bounds extent = _item.Model->GetMesh()->Extent;
    const Vec2 box = Vec2(extent.Size().x, extent.Size().y) * TextShare;
    const TextStyle style{.Size = box.y / 2, .MinSize = box.y / 6, .Tint = Theme::Brown};
    const Vec3 front{extent.Center().x, extent.Center().y, extent.Min.z - Lift};
    _text =
        _container->AddChild("Text", front).Attach<TextMesh>(Localize(_item.SignText), box, style);
}
