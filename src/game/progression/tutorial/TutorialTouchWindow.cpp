/*
 * Darkens the screen round a lit rectangle by drawing one panel whose border is the darkness, with
 * a thin coloured ring on the rectangle's edge. Both panels hang from one centre node, so moving
 * that node moves the whole spotlight, while a new size has to be given to all three. Build leaves
 * every part at 100 units and hidden, so SetSize has to run before the first ShowWindow for the
 * borders to fit round the hole.
 */
#include "game/progression/tutorial/TutorialTouchWindow.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Screen.h"
#include "game/widgets/Theme.h"

namespace {

// Far enough past the lit square to cover the widest screen from any point of it.
constexpr float Reach = 3200;
constexpr float Corner = 22;
constexpr float RingWidth = 8;

}  // namespace

TutorialTouchWindow& TutorialTouchWindow::Build(ui::Node& canvas) {
    auto& window = canvas.Attach<TutorialTouchWindow>();
    window._center = canvas.Put("TutorialTouchWindow._center", ui::Centered(Vec2(100)));
    window._blackImage =
        window._center->Put<ui::Panel>("", ui::Centered(Vec2(100)),
                                       ui::PanelStyle{.Face = Colors::Clear,
                                                      .Radius = Reach + Corner,
                                                      .Border = Reach,
                                                      .BorderColor = Colors::Black});
    window._blackImage->SetActive(false);
    window._ring = window._center->Put<ui::Panel>("", ui::Centered(Vec2(100)),
                                                  ui::PanelStyle{.Face = Colors::Clear,
                                                                 .Radius = Corner + RingWidth,
                                                                 .Border = RingWidth,
                                                                 .BorderColor = Theme::Yellow});
    window._ring->SetActive(false);
    return window;
}

void TutorialTouchWindow::SetSize(Vec2 size) {
    _center->SetSize(size);
    // The border takes up Reach on each side, so it is added twice: a 100-unit square needs a
    // panel of 6500, which leaves 100 clear in the middle.
    _blackImage->SetSize(size + 2 * Reach);
    _ring->SetSize(size + 2 * RingWidth);
}

void TutorialTouchWindow::SetCenter(Vec2 point) {
    // The node is placed from the middle of the screen: on a screen of 1920 by 1080 the point
    // (960, 700) becomes the offset (0, 160). Center() adds the same half back.
    _center->SetOffset(point - ui::Screen::Get().Size() / 2.0f);
}

Vec2 TutorialTouchWindow::Center() const {
    return _center->Offset() + ui::Screen::Get().Size() / 2.0f;
}

Vec2 TutorialTouchWindow::Size() const {
    return _center->Size();
}

void TutorialTouchWindow::ShowWindow(float alpha) {
    _isShown = true;
    _blackImage->SetActive(true);
    _blackImage->SetAlpha(0);
    Tween::Fade(*this, *_blackImage, alpha, AnimationTime);
    _ring->SetActive(true);
}

void TutorialTouchWindow::HideWindow() {
    _isShown = false;
    // A fade that is still running must not go on changing the panel's alpha after it is hidden.
    Tween::Kill(*_blackImage);
    _blackImage->SetActive(false);
    _ring->SetActive(false);
}
