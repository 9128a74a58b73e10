/*
 * Keeps one marker over a target in the world and writes how far the player is from it.
 * `Initialize` gives it a target and resets what it remembers; each `Follow` then projects the
 * target, lets `Place` hold the icon inside the free frame, and refreshes size and text when the
 * distance has changed. `Area` and `StepClearOf` work on the place that `Follow` has set, so they
 * must come after it. `ClearTarget` ends the work until the next `Initialize`.
 */
#include "game/shell/pointers/Pointer.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "engine/assets/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float IconSize = 104;
// How far the arrow reaches past the icon's edge.
constexpr float ArrowReach = 30;
constexpr float FadeTime = 0.2f;
// What the frame keeps clear below an icon at its bottom edge, for the distance written there.
constexpr float TextBelowIcon = 24;
// The distance under the icon: its middle this far below the icon's bottom edge.
constexpr float DistanceDrop = 50;
constexpr Vec2 DistanceSize{190, 46};

const PointerSettingsSO& Tuning() {
    return Assets::Settings<PointerSettingsSO>();
}

// The arrow turns through `span` degrees from `base` as `value` crosses the frame's side.
float ArrowAngle(float base, float span, float value, float from, float size) {
    return base + span * Clamp01((value - from) / size);
}

}  // namespace

const PointerIcon& PointerSettingsSO::GetIcon(PointerTypes type) const {
    // Static, so the reference returned for a type with no entry stays valid. Callers need no null
    // check, and when a type is listed twice the first entry wins.
    static const PointerIcon plain;
    for (const PointerIcon& icon : Pointers) {
        if (icon.Type == type) {
            return icon;
        }
    }
    return plain;
}

void PointerSettingsSO::AfterRead(const JsonIn& in) const {
    // `Follow` divides by `MaxDistance` and `DistanceText` by `MeterCoefficient`.
    in.Require(MaxDistance > 0 && MeterCoefficient > 0, "distances must be above 0");
}

Pointer& Pointer::Build(ui::Node& canvas) {
    auto& group = canvas.Put<ui::Group>("Pointer", ui::Fill());
    group.SetTakesInput(false);
    // Unseen until `Initialize` fades it in.
    group.SetAlpha(0);
    auto& pointer = group.Attach<Pointer>();
    pointer._pointerGroup = group;
    pointer._pointerIcon = group.Put("Pointer._pointerIcon", ui::Centered(Vec2(IconSize)));
    // The caret hangs 74 units above this node's middle (52 + 30 - 8), so turning the node swings
    // the caret round the icon, while the glyph and the distance, which are not its children, stay
    // upright.
    pointer._pointerRotate = pointer._pointerIcon->Put("", ui::Centered(Vec2(IconSize)));
    Pieces::Pictogram(*pointer._pointerRotate,
                      ui::Centered(Vec2(64), {0, IconSize / 2 + ArrowReach - 8}), Glyph::Caret,
                      Theme::Outlined.Tinted(Colors::White));
    pointer._pointerIconImage =
        pointer._pointerIcon->Put<ui::Panel>("", ui::Fill(),
                                             ui::PanelStyle{.Face = Theme::Yellow,
                                                            .Radius = Theme::Round,
                                                            .Border = 6,
                                                            .BorderColor = Theme::Brown,
                                                            .Lip = 6,
                                                            .Shadow = 10});
    pointer._pointerGlyph = pointer._pointerIconImage->Put<ui::Text>(
        "", ui::Centered(Vec2(60), {0, 3}), Theme::Outlined.Sized(56));
    pointer._pointerDistanceText = pointer._pointerIcon->Put<ui::Text>(
        "Pointer._pointerDistanceText",
        ui::At(ui::Anchor::Bottom, {0, -DistanceDrop}, DistanceSize), Theme::Outlined.Sized(34));
    return pointer;
}

void Pointer::OnEnable() {
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        // A pointer without a target is skipped, here and on the way out, so leaving a mini-game
        // can't bring an unused marker into view.
        if (_hasTarget) {
            Tween::Fade(*this, *_pointerGroup, 0, FadeTime);
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        if (_hasTarget) {
            Tween::Fade(*this, *_pointerGroup, Tuning().MarkerAlpha, FadeTime);
        }
    });
}

void Pointer::OnDisable() {
    // Otherwise a fade could go on changing the group's alpha after the pointer has been put
    // aside.
    Tween::Kill(*_pointerGroup);
}

void Pointer::Initialize(PointerTypes type, Object& target, Object& player) {
    _hasTarget = true;
    _type = type;
    const PointerIcon& icon = Tuning().GetIcon(type);
    _pointerGlyph->SetText(icon.Icon);
    _pointerIconImage->Style.Face = icon.Tint;
    _target = target;
    _player = player;
    // No distance is negative, so the first `Follow` gets past its equality check and sets the
    // scale, even if a reused pointer meets the same distance again.
    _lastMagnitude = -1;
    _lastText.clear();
    _pointerDistanceText->SetText("");
    Tween::Fade(*this, *_pointerGroup, 1, FadeTime);
}

void Pointer::ClearTarget() {
    // From here `Follow` returns early and `Area` gives none, so other pointers don't step aside
    // for this one.
    _hasTarget = false;
    _target = nullptr;
    Tween::Fade(*this, *_pointerGroup, 0, FadeTime);
}

void Pointer::Follow(const ui::Rect& frame, const std::optional<ui::Rect>& aim) {
    const Camera* camera = Camera::First();
    if (!_hasTarget || !_target || !_player || !camera) {
        return;
    }
    const ui::Screen& screen = ui::Screen::Get();
    const Vec2 pixels(screen.Pixels());
    const Vec3 target = _target->Position();
    const Vec4 clip = camera->ViewProjection(pixels.x / pixels.y) * Vec4(target, 1);
    const Placement placement = Place(clip, screen.Size(), frame, IconSize / 2 + ArrowReach);
    _pointerIcon->SetOffset(placement.Position);
    const ui::Rect extent = Extent();
    // `Extent` counts from the screen's centre and `aim` from its corner. On a screen of 1000 by
    // 800, adding (500, 400) brings the two together.
    const Vec2 middle = screen.Size() / 2.0f;
    const ui::Rect covered{extent.Min + middle, extent.Max + middle};
    _pointerIcon->SetShown(!aim || covered.Within(*aim).IsEmpty());
    _pointerRotate->SetActive(placement.ArrowAngle.has_value());
    _pointerRotate->SetLocalEuler({0, 0, placement.ArrowAngle.value_or(0)});

    const Vec3 offset = target - _player->Position();
    const float distance = glm::length(offset);
    // Only size and text depend on the distance, so this check comes after the placing: the camera
    // may turn while the distance stays the same.
    if (distance == _lastMagnitude) {
        return;
    }
    _lastMagnitude = distance;
    // `x` is the scale at no distance and `y` at `MaxDistance` or beyond. With a range of (1, 0.5)
    // and a maximum of 40, a distance of 10 gives 1 - 0.5 * 0.25 = 0.875.
    const Vec2 range = Tuning().ScaleRange;
    _pointerIcon->SetLocalScale(
        Vec3(range.x + (range.y - range.x) * Clamp01(distance / Tuning().MaxDistance)));
    std::string text = DistanceText(offset, Tuning());
    // One decimal is shown, so 12.31 and 12.34 both read 12.3 and the label is left alone.
    if (text != _lastText) {
        _lastText = text;
        _pointerDistanceText->SetText(std::move(text));
    }
}

std::optional<ui::Rect> Pointer::Area() const {
    if (!_hasTarget || !_pointerIcon->IsVisible()) {
        return std::nullopt;
    }
    return Extent();
}

ui::Rect Pointer::Extent() const {
    const float scale = _pointerIcon->LocalScale().x;
    const Vec2 half = Vec2(IconSize / 2) * scale;
    const Vec2 centre = _pointerIcon->Offset();
    // At scale 1 this is 50 + 23 = 73, so the area reaches 125 units below the icon's centre and
    // 52 above it. The arrow is not counted.
    const float below = (DistanceDrop + DistanceSize.y / 2) * scale;
    return ui::Rect{centre - half - Vec2(0, below), centre + half};
}

void Pointer::StepClearOf(const ui::Rect& other) {
    const std::optional<ui::Rect> area = Area();
    if (!area || area->Within(other).IsEmpty()) {
        return;
    }
    // With equal centres the pointer goes down, so two markers on one spot still part. An area
    // from 100 to 277 against one from 200 to 377 steps by 200 - 277 = -77 and ends at 23 to 200,
    // just touching.
    const bool isBelow = area->Center().y <= other.Center().y;
    const float step = isBelow ? other.Min.y - area->Max.y : other.Max.y - area->Min.y;
    _pointerIcon->SetOffset(_pointerIcon->Offset() + Vec2(0, step));
}

Pointer::Placement Pointer::Place(Vec4 clip, Vec2 screen, const ui::Rect& frame, float iconWidth) {
    // Behind the camera the way round to the place is the other way; up or down it stays where
    // it is, so that a place at the feet is pointed at below.
    const bool isBehind = clip.w <= 0.0001f;
    // The floor keeps the division finite for a place level with the camera.
    Vec2 ndc = Vec2(clip) / std::max(std::abs(clip.w), 0.0001f);
    if (isBehind) {
        ndc.x = -ndc.x;
        // Stretching the larger part to 1 puts a place behind the camera on the screen's border,
        // so it can't pass for one in view: (-0.2, -0.5) becomes (-0.4, -1). One straight behind
        // has no direction and is sent to the bottom.
        const float reach = std::max(std::abs(ndc.x), std::abs(ndc.y));
        ndc = reach > 0.0001f ? ndc / reach : Vec2(0, -1);
    }
    Placement placement;
    Vec2 at = (ndc + 1.0f) * screen / 2.0f;
    // `Follow` passes 52 + 30 = 82, which keeps the centre 98.4 from the sides, 114.2 from the
    // bottom and 123 from the top.
    const float w = iconWidth;
    // Where the icon's centre may stand so that the icon and its arrow stay in the frame; at the
    // bottom the distance written below it does too.
    ui::Rect inside{frame.Min + Vec2(1.2f * w, 1.1f * w + TextBelowIcon),
                    frame.Max - Vec2(1.2f * w, 1.5f * w)};
    // A frame too small for the icon holds it in its middle.
    for (int axis = 0; axis < 2; ++axis) {
        // With the limits crossed, one place could fail both the low and the high test, and the
        // second would undo the first.
        if (inside.Min[axis] > inside.Max[axis]) {
            inside.Min[axis] = inside.Max[axis] = frame.Center()[axis];
        }
    }
    const Vec2 size = frame.Size();
    if (at.y < inside.Min.y) {
        at.y = inside.Min.y;
        // Angle 0 leaves the caret on top. Halfway along the bottom this gives 150 + 60 * 0.5 =
        // 180, straight down.
        placement.ArrowAngle = ArrowAngle(150, 60, at.x, frame.Min.x, size.x);
    }
    if (at.y > inside.Max.y) {
        at.y = inside.Max.y;
        // Runs from 390 at the left to 330 at the right; halfway it is 360, a full turn, so the
        // arrow points straight up.
        placement.ArrowAngle = ArrowAngle(390, -60, at.x, frame.Min.x, size.x);
    }
    if (at.x < inside.Min.x) {
        at.x = inside.Min.x;
        placement.ArrowAngle = ArrowAngle(60, 60, at.y, frame.Min.y, size.y);
    }
    if (at.x > inside.Max.x) {
        at.x = inside.Max.x;
        placement.ArrowAngle = ArrowAngle(240, 60, at.y, frame.Min.y, size.y);
    }
    // Back to an offset from the centre, which is what the centred icon node takes.
    placement.Position = at - screen / 2.0f;
    return placement;
}

std::string Pointer::DistanceText(Vec3 offset, const PointerSettingsSO& settings) {
    const float c = settings.MeterCoefficient;
    // Height has its own factor, so going up or down may count differently from going along. With
    // a coefficient of 2, an offset of (6, 0, 8) becomes (3, 0, 4) and reads 5.0.
    const Vec3 scaled{offset.x / c, offset.y * GlobalConstants::MetersCoef, offset.z / c};
    const float meters = glm::length(scaled);
    if (meters < settings.MetersToHideText) {
        return "";
    }
    return fmt::format(MeterFormat, meters) + " " + Localize("Pointer_Meter");
}
