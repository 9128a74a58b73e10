/*
 * Puts up a card with a play pictogram and the caller's text on a canvas of its own and returns
 * that canvas, so how long it stays is up to the caller.
 */
#include "game/offers/ads/AdNotReadyNotice.h"

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "game/widgets/Pieces.h"

Object& AdNotReadyNotice::Build(const std::string& text) {
    using namespace ui::Anchor;
    // The canvas hangs on the world's persistent object, so no scene has to be passed in.
    auto& canvas = World::Get().Persistent().Add<ui::Canvas>(CanvasOrder::Notice);
    auto& card = canvas.Put<ui::Panel>("", ui::At(Top, {0, -250}, {760, 130}), Theme::Card);
    Pieces::Pictogram(card, ui::At(Left, {36, 6}, Vec2(64)), Glyph::Play,
                      Theme::Outlined.Tinted(Theme::Blue));
    card.Put<ui::Text>("AdsSystem._notice", ui::At(Right, {-30, 6}, {610, 100}),
                       Theme::Ink.Sized(32).Aligned(Align::Left), text);
    canvas.Wake();
    return canvas;
}
