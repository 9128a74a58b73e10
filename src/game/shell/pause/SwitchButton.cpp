/*
 * Builds an on/off row and keeps its colour and handle in step with one flag, `_isOn`. A press
 * goes through `ChangeState`, which slides the handle and raises `Click`; code goes through
 * `SetState`, which does neither. Both end in `Paint`, the one place that draws the state.
 */
#include "game/shell/pause/SwitchButton.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/shell/ShellSettings.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float TrackWidth = 132;
const Vec2 TrackSize{TrackWidth, 70};
constexpr float HandleSize = 58;
// (132 - 58) / 2 - 6 = 31 each way from the middle, which leaves 6 units between the handle and
// the track's end.
constexpr float HandleTravel = (TrackWidth - HandleSize) / 2 - 6;

ui::PanelStyle Track(bool isOn) {
    return {.Face = isOn ? Theme::Green : Theme::Grey,
            .Radius = Theme::Round,
            .Border = 5,
            .BorderColor = Theme::Brown};
}

}  // namespace

SwitchButton& SwitchButton::Build(ui::Node& parent, std::string name, const ui::Placement& place,
                                  std::string caption) {
    using namespace ui::Anchor;
    auto& row = parent.Put<ui::Button>(std::move(name), place, Theme::Key(Theme::Cream, 28));
    row.Put<ui::Text>("", ui::At(Left, {26, 5}, {place.Size.x - TrackSize.x - 60, 84}),
                      Theme::Ink.Sized(36).Aligned(Align::Left), std::move(caption));
    auto& button = row.Attach<SwitchButton>();
    // `OnEnable` listens through `_toggle`, so it must be set before the component is enabled.
    button._toggle = row;
    button._back = row.Put<ui::Panel>("", ui::At(Right, {-20, 5}, TrackSize), Track(false));
    button._uiHandleRectTransform =
        button._back->Put<ui::Panel>("", ui::Centered(Vec2(HandleSize)),
                                     ui::PanelStyle{.Face = Theme::Cream,
                                                    .Radius = Theme::Round,
                                                    .Border = 4,
                                                    .BorderColor = Theme::Brown});
    // The handle was built in the middle of the track; this moves it to the off side.
    button.SetState(false);
    return button;
}

void SwitchButton::OnEnable() {
    Listen(_toggle->OnClick, &SwitchButton::ChangeState);
}

void SwitchButton::SetState(bool isOn) {
    _isOn = isOn;
    Paint(false);
}

void SwitchButton::ChangeState() {
    _isOn = !_isOn;
    // The flag has flipped before `Click` goes out, so a listener that asks `IsOn` gets the new
    // state. A switch on an inactive object jumps instead of sliding.
    Paint(Owner().IsActive());
    Click.Raise();
}

void SwitchButton::Paint(bool isMoving) {
    _back->Style = Track(_isOn);
    const Vec3 place{_isOn ? HandleTravel : -HandleTravel, 0, 0};
    if (isMoving) {
        Tween::LocalMove(*this, *_uiHandleRectTransform, place,
                         Assets::Settings<ShellSettings>().SwitchMoveTime)
            .OnReal();
    } else {
        // A slide still running would carry the handle away from the place set next.
        Tween::Kill(*_uiHandleRectTransform);
        _uiHandleRectTransform->SetLocalPosition(place);
    }
}
