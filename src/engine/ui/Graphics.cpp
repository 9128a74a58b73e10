/*
 * Paints rounded panels and lays out text, caching the layouts it makes. A text starts from its
 * own layout, set as if it stood alone, and is set again only when a visible member of its size
 * group came out smaller. Const methods fill both caches on demand, so whatever changes the text,
 * the size or the group has to drop the layouts that depend on it.
 */
#include "engine/ui/Graphics.h"

namespace ui {

void Panel::PaintShaded(Painter& painter, Color tint) const {
    if (_fillAmount <= 0) {
        return;
    }
    Rect area = LocalRect();
    // Only the right edge moves: a panel 200 wide runs from -100 to 100, and a fill of 0.25 brings
    // Max.x to -50.
    area.Max.x = Lerp(area.Min.x, area.Max.x, _fillAmount);
    const Color top = Style.Face * tint;
    const Color bottom = Style.FaceBottom.value_or(Style.Face) * tint;
    if (Style.Shadow > 0) {
        const Vec2 drop{0, -Style.Shadow * 0.45f};
        const Color shadow = Colors::Black.WithAlpha(0.3f * tint.A);
        painter.Box({.Area = {area.Min + drop, area.Max + drop},
                     .Radius = Style.Radius,
                     .Top = shadow,
                     .Bottom = shadow,
                     .Blur = Style.Shadow});
    }
    if (Style.Lip == 0) {
        painter.Box({area, Style.Radius, top, bottom, Style.Border, Style.BorderColor * tint});
        return;
    }
    // Deeper in colour as well as darker, or a pale face would have a grey lip.
    const Color lip =
        (bottom * Lerp(Colors::White, bottom * bottom, 0.6f)).Shaded(0.84f).WithAlpha(bottom.A);
    painter.Box({area, Style.Radius, lip, lip, Style.Border, Style.BorderColor * tint});
    // With a border of 2 and a lip of 6 the face starts 2 in from the left but 8 up from the
    // bottom, which leaves the lip uncovered below it.
    const Rect face{area.Min + Style.Border + Vec2(0, Style.Lip), area.Max - Style.Border};
    painter.Box({face, std::max(Style.Radius - Style.Border, 0.0f), top, bottom});
}

void Text::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        _layout.reset();
        _ownLayout.reset();
    }
}

void Text::ShareSize(std::span<Text* const> texts) {
    auto group = std::make_shared<std::vector<Ref<Text>>>(texts.begin(), texts.end());
    for (Text* text : texts) {
        text->_sizeGroup = group;
        // A text's own layout does not depend on the group, so it stays.
        text->_layout.reset();
    }
}

const TextLayout& Text::OwnLayout() const {
    if (!_ownLayout || _layoutSize != Size()) {
        _layoutSize = Size();
        _layout.reset();
        _ownLayout = LayOutText(_text, _layoutSize, _style);
    }
    return *_ownLayout;
}

float Text::SharedSize() const {
    float size = OwnLayout().Size;
    // Asks the others for their own layouts, since Layout() would come back here and never end.
    for (const Ref<Text>& other : *_sizeGroup) {
        const Text* text = other.Get();
        if (text && text != this && text->IsVisible() && !text->_text.empty()) {
            size = std::min(size, text->OwnLayout().Size);
        }
    }
    return size;
}

const TextLayout& Text::Layout() const {
    const TextLayout& own = OwnLayout();
    if (!_sizeGroup) {
        return own;
    }
    const float size = SharedSize();
    if (size >= own.Size) {
        return own;
    }
    // The size alone is a sufficient key, because OwnLayout() has already dropped `_layout` if the
    // rectangle changed.
    if (!_layout || _layoutFor != size) {
        _layoutFor = size;
        TextStyle style = _style.Sized(size);
        // The floor comes down with the size, so that it is never above it.
        style.MinSize = std::min(style.MinSize, size);
        _layout = LayOutText(_text, _layoutSize, style);
    }
    return *_layout;
}

void Text::Paint(Painter& painter) const {
    TextStyle style = _style.Tinted(_style.Tint * Tint());
    style.Outline.A *= Alpha();
    painter.Text(Layout(), style);
}

}  // namespace ui
