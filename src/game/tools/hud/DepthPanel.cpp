/*
 * Turns the player's height into a fading readout and a winding needle. Build makes the widgets
 * and hands them to the component, and OnUpdateDepth then does the work whenever a height is
 * reported. The needle has a target angle, moved by changes of height, and a current angle that
 * eases towards it. A rope game hides the panel and holds off updates until it ends.
 */
#include "game/tools/hud/DepthPanel.h"

#include <fmt/core.h>

#include "engine/assets/Localization.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Player.h"
#include "game/events/Tools.h"
#include "game/widgets/Theme.h"

namespace {

constexpr float DistanceToShow = -0.25f;
constexpr float RotationLerp = 8;
// Degrees a metre.
constexpr float RotationCoef = -36;

// Returns the needle's node.
ui::Node& BuildDial(ui::Node& panel) {
    constexpr int marks = 8;
    auto& dial = panel.Put<ui::Panel>("", ui::At(ui::Anchor::Left, {-14, 0}, Vec2(108)),
                                      ui::PanelStyle{.Face = Colors::White,
                                                     .Radius = Theme::Round,
                                                     .Border = 6,
                                                     .BorderColor = Theme::Brown,
                                                     .Shadow = 8});
    for (int mark = 0; mark < marks; ++mark) {
        // Sine goes to x and cosine to y, so mark 0 lies at (0, 37) and mark 2, a quarter turn on,
        // at (37, 0).
        const float angle = mark * Tau / marks;
        dial.Put<ui::Panel>("",
                            ui::Centered(Vec2(8), Vec2(std::sin(angle), std::cos(angle)) * 37.0f),
                            Theme::Flat(Theme::Grey));
    }
    // Fills the dial so that turning it swings the off-centre red bar round the middle. The brown
    // hub is put in later and so covers the bar's root.
    ui::Node& needle = dial.Put("", ui::Fill());
    needle.Put<ui::Panel>("", ui::Centered({10, 50}, {0, 13}), Theme::Flat(Theme::Red));
    dial.Put<ui::Panel>("", ui::Centered(Vec2(20)), Theme::Flat(Theme::Brown));
    return needle;
}

}  // namespace

void DepthPanel::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("DepthPanel._depthPanelCanvasGroup",
                                     ui::At(ui::Anchor::BottomRight, {-36, 690}, {270, 76}));
    group.SetAlpha(0);
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& panel = group.Attach<DepthPanel>();
    panel._depthPanelCanvasGroup = group;
    panel._rotatedSprite = BuildDial(group);
    panel._depthMeterText =
        group.Put<ui::Text>("DepthPanel._depthMeterText",
                            ui::At(ui::Anchor::Right, {-16, 3}, {156, 44}), Theme::Ink.Sized(38));
    panel._meterPostfix = Localize("Pointer_Meter");
}

void DepthPanel::OnEnable() {
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY, &DepthPanel::OnUpdateDepth);
    // Clears the flag and no more: the panel shows again with the next changed height below
    // ground.
    Listen(events::RopeMiniGame::OnFinishRope, [this] { _isRopeActive = false; });
    Listen(events::RopeMiniGame::OnStartRope, [this] {
        _isRopeActive = true;
        _depthPanelCanvasGroup->SetAlpha(0);
    });
}

void DepthPanel::OnUpdateDepth(float height) {
    if (_isRopeActive) {
        return;
    }
    // Eased before the test for an unchanged height, so the needle goes on settling while the
    // player stands still. A frame of 0.02 seconds closes 0.16 of the gap.
    _currentRotateAngle =
        Lerp(_currentRotateAngle, _targetRotateAngle, RotationLerp * Time::Delta());
    _rotatedSprite->SetLocalEuler({0, 0, _currentRotateAngle});
    if (height == _lastY) {
        return;
    }
    // Going from -1 to -2 gives -1 * -36 = 36, so the target drops by 36 degrees, and ten units
    // make a full turn. The exchange stores the new height while handing back the old one.
    _targetRotateAngle -= (height - std::exchange(_lastY, height)) * RotationCoef;
    const bool isBelowGround = height < DistanceToShow;
    _depthPanelCanvasGroup->SetAlpha(isBelowGround ? 1 : 0);
    _depthMeterText->SetText(
        isBelowGround
            ? fmt::format("{:.1f} {}", GlobalConstants::MetersCoef * height, _meterPostfix)
            : "");
}
