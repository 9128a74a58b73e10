#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Painter.h"

namespace ui {

// Base of the nodes that draw something. The tint multiplies all its colours.
class Graphic : public Node {
public:
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { _tint.A = alpha; }

protected:
    Rect LocalRect() const { return {Size() / -2.0f, Size() / 2.0f}; }

private:
    Color _tint;
};

struct PanelStyle {
    Color Face;
    // The face shades towards this at its lower edge.
    std::optional<Color> FaceBottom;
    // More than half its shorter side makes a pill or a disc.
    float Radius = 0;
    float Border = 0;
    Color BorderColor;
    // A darker band below the face, which makes it look thick.
    float Lip = 0;
    // The blur of a shadow beneath it.
    float Shadow = 0;
};

// A rounded rectangle, which may be filled only part of the way from the left, as a bar is.
class Panel : public Graphic {
public:
    explicit Panel(const PanelStyle& style) : Style(style) {}

    PanelStyle Style;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

protected:
    void Paint(Painter& painter) const override { PaintShaded(painter, Tint()); }
    void PaintShaded(Painter& painter, Color tint) const;

private:
    float _fillAmount = 1;
};

class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}) : Source(std::move(sprite)) {}

    Sprite Source;

private:
    void Paint(Painter& painter) const override { painter.Picture(Source, LocalRect(), Tint()); }
};

// Shrinks a little, then wraps, then shrinks further, to fit its rectangle. Texts that stand
// together, as the captions of a row of buttons, may share one size: the largest at which each of
// those shown fits.
class Text final : public Graphic {
public:
    explicit Text(const TextStyle& style, std::string text = "")
        : _style(style), _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    bool Overflows() const { return Layout().Overflows; }
    // The height of an em as it is set.
    float LetterSize() const { return Layout().Size; }

    static void ShareSize(std::span<Text* const> texts);
    static void ShareSize(std::initializer_list<Text*> texts) { ShareSize(std::span(texts)); }

private:
    void Paint(Painter& painter) const override;
    const TextLayout& Layout() const;
    // As it would be set alone.
    const TextLayout& OwnLayout() const;
    float SharedSize() const;

    TextStyle _style;
    std::string _text;
    mutable std::optional<TextLayout> _layout;
    mutable std::optional<TextLayout> _ownLayout;
    mutable Vec2 _layoutSize{0};
    // The shared size that `_layout` was set for.
    mutable float _layoutFor = 0;
    std::shared_ptr<std::vector<Ref<Text>>> _sizeGroup;
};

}  // namespace ui
