/*
 * Builds the walking stick and the looking pad, and moves the base of either according to its
 * mode. The base class calls OnGrab, then OnMoved for each accepted drag, then OnRelease, which
 * brings the base home. The visible ring is a separate node that Update eases towards the base, so
 * the base can jump at once while the picture glides. The pad has no ring.
 */
#include "game/player/controls/VariableJoystick.h"

#include "engine/animation/Tween.h"
#include "game/widgets/Theme.h"

namespace {

// In radii: how far the finger gets from the base before the base is towed.
constexpr float MoveThreshold = 1;
constexpr float ChangeTime = 0.25f;

struct Look {
    float Alpha;
    float Scale;
    float FollowSpeed;
};
constexpr Look Held{1, 1.12f, 0.3f};
constexpr Look Idle{0.62f, 1, 0.12f};

}  // namespace

VariableJoystick& VariableJoystick::BuildStick(ui::Node& parent, std::string name) {
    const Vec2 size{250};
    auto& area = parent.Put<ui::TouchArea>(std::move(name), ui::Span({0, 0}, {0.36f, 0.55f}));
    auto& home = area.Put("", ui::At(ui::Anchor::BottomLeft, {100, 90}, size));
    // The touch area is larger than the stick, so a finger can land well away from the ring.
    area.Face = home;
    auto& ring = home.Put<ui::Panel>("", ui::Centered(size),
                                     ui::PanelStyle{.Face = Theme::Brown.WithAlpha(0.3f),
                                                    .Radius = Theme::Round,
                                                    .Border = 7,
                                                    .BorderColor = Theme::Cream});
    auto& background = home.Put("VariableJoystick.background", ui::Centered(size));
    auto& handle = background.Put<ui::Panel>("", ui::Centered(Vec2(124)),
                                             Theme::Key(Theme::Cream, Theme::Round));

    auto& stick = area.Attach<VariableJoystick>(area, background, handle);
    stick.HandleRange = 0.75f;
    stick._followTransform = ring;
    ring.SetAlpha(Idle.Alpha);
    return stick;
}

VariableJoystick& VariableJoystick::BuildPad(ui::Node& parent, std::string name) {
    auto& area = parent.Put<ui::TouchArea>(std::move(name), ui::Fill());
    // The radius is the longest swipe that one tick can hold.
    auto& background = area.Put("", ui::Centered(Vec2(800)));
    // The handle is an empty node: the base class moves a handle on every drag, even where there
    // is nothing to see.
    auto& pad = area.Attach<VariableJoystick>(area, background, background.Put("", {}));
    pad._joystickType = JoystickType::Swipe;
    return pad;
}

void VariableJoystick::SetMode(JoystickType type) {
    _joystickType = type;
    // Lets go of a held finger and brings the base home, so no offset from the old mode is left
    // over.
    Release();
}

void VariableJoystick::OnGrab(Vec2 point) {
    if (_joystickType != JoystickType::Fixed) {
        _background->SetOffset(point);
    }
    ShowHeld(true);
}

void VariableJoystick::OnMoved(Vec2 point) {
    _hasMoved = true;
    if (_joystickType == JoystickType::Swipe) {
        // The vector for this drag is already computed, so moving the base now makes the next one
        // measure from here.
        _background->SetOffset(point);
    } else if (_joystickType == JoystickType::Dynamic) {
        // The base moves only by what exceeds the threshold. With a radius of 125, a base at 0 and
        // a finger at 200, the clamped reach is 125 and the base goes to 75; a finger at 100
        // leaves it at 0.
        _background->SetOffset(
            point - ClampLength(point - _background->Offset(), MoveThreshold * Radius()));
    }
}

void VariableJoystick::OnRelease() {
    _background->SetOffset(Vec2(0));
    ShowHeld(false);
}

void VariableJoystick::ShowHeld(bool isHeld) {
    if (!_followTransform) {
        return;
    }
    const Look& look = isHeld ? Held : Idle;
    _followSpeed = look.FollowSpeed;
    Tween::Fade(*this, *_followTransform, look.Alpha, ChangeTime);
    Tween::Scale(*this, *_followTransform, Vec3(look.Scale), ChangeTime);
}

// The flag is cleared on every update, so a swipe counts only if a drag came since the last one.
void VariableJoystick::Update() {
    // A finger that rests on the pad turns nothing.
    if (!std::exchange(_hasMoved, false) && _joystickType == JoystickType::Swipe) {
        _input = Vec2(0);
    }
    if (_followTransform) {
        // Closes a fixed share of the gap per update: at 0.3, a gap of 100 becomes 70, then 49.
        _followTransform->SetOffset(
            Lerp(_followTransform->Offset(), _background->Offset(), _followSpeed));
    }
}
