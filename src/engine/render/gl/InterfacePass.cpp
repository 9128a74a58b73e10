/*
 * Turns the arranged canvases into quads and draws them together. Gather has each canvas paint
 * itself through the Painter overrides, which add to one batch, and Draw flushes that batch in
 * screen units with y running upwards.
 */
#include "engine/render/gl/InterfacePass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/ui/Screen.h"

namespace gl {

void InterfacePass::Gather() {
    for (const ui::Canvas* canvas : ui::Screen::Get().Arranged()) {
        PaintTree(*canvas);
    }
    // Waiting until all canvases are painted makes the smaller levels once, however many icons
    // were new.
    _icons.Finish();
}

void InterfacePass::Draw() {
    const Vec2 size = ui::Screen::Get().Size();
    _quads.Flush(_device, glm::ortho(0.0f, size.x, 0.0f, size.y));
}

QuadBatch& InterfacePass::Batch() {
    const auto& [toScreen, clip, opacity] = Current();
    const ui::Screen& screen = ui::Screen::Get();
    const ui::Rect visible = clip.Within({Vec2(0), screen.Size()});
    // The flat transform is widened to four columns, with its shift moved from the third to the
    // last.
    _quads.Placement = Mat4(Vec4(toScreen[0], 0), Vec4(toScreen[1], 0), Vec4(0, 0, 1, 0),
                            Vec4(Vec2(toScreen[2]), 0, 1));
    _quads.Opacity = opacity;
    // The clip is in pixels, unlike the placement, which is in units.
    _quads.Clip = {visible.Min * screen.PixelsPerUnit(), visible.Max * screen.PixelsPerUnit()};
    return _quads;
}

void InterfacePass::Picture(const ui::Sprite& sprite, const ui::Rect& area, Color tint) {
    if (const auto* model = std::get_if<const Model*>(&sprite); model && *model) {
        const IconAtlas::Icon& icon = _icons.Find(_device, **model);
        // As large as the rectangle lets the model be, in its own proportions: a long, low model
        // fills a long, low rectangle.
        const Vec2 side = area.Size() / icon.Share;
        // An area of 100 by 100 and a share of (1, 0.3) give sides of 100 and 333. The smaller one
        // wins, and the picture is 100 by 30.
        const Vec2 half = std::min(side.x, side.y) * icon.Share / 2.0f;
        Batch().AddPicture(*icon.Page, {area.Center() - half, area.Center() + half},
                           {icon.UvMin, icon.UvMax}, tint);
    } else if (const auto* texture = std::get_if<std::shared_ptr<const RenderTexture>>(&sprite)) {
        Batch().AddPicture(_findTexture(*texture), area, {Vec2(0), Vec2(1)}, tint);
    }
}

}  // namespace gl
