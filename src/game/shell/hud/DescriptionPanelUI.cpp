/*
 * Pops a card up over a point in the world and keeps it there as the camera moves. Showing stores
 * the point and the start time, and books a hide; LateUpdate projects the point onto the screen
 * each time it runs while the panel is active. Booked hides are not cancelled by a newer show, so
 * Hide tells by the start time whether it is out of date.
 */
#include "game/shell/hud/DescriptionPanelUI.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/common/routines/Scaling.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 PanelSize{560, 150};
// Above the point it describes.
constexpr float Rise = 110;

}  // namespace

DescriptionPanelUI& DescriptionPanelUI::Build(ui::Node& hud) {
    auto& panel =
        hud.Put<ui::Node>("DescriptionPanelUI._descriptionPanel", ui::Centered(PanelSize));
    panel.Put<ui::Panel>("", ui::Fill(), Theme::Card);
    auto& self = hud.Attach<DescriptionPanelUI>();
    self._descriptionPanel = panel;
    self._descriptionText = panel.Put<ui::Text>("DescriptionPanelUI._descriptionText", ui::Fill(22),
                                                Theme::Ink.Sized(34));
    panel.SetActive(false);
    return self;
}

void DescriptionPanelUI::ShowDescriptionPanel(Vec3 position, const std::string& description) {
    _scaling.Stop();
    // Shrunk before it is switched on, so it does not flash at full size ahead of the pop.
    _descriptionPanel->SetLocalScale(Vec3(0));
    _position = position;
    _descriptionText->SetText(description);
    _startTime = Time::Now();
    _descriptionPanel->SetActive(true);
    // Places the card at once, not where the last show left it. It must follow SetActive, as
    // LateUpdate leaves an inactive panel alone.
    LateUpdate();
    _scaling = Run(ZDRLibrary::PopScaleFromZero(*_descriptionPanel, PopTime));
    ClickFeedback(TapticTypes::Click);
    After(ShowTime, [this] { Hide(); });
}

void DescriptionPanelUI::HideImmediately() {
    // Makes the time since the last show huge, so that Hide gets past its guard. The card still
    // shrinks away over PopTime.
    _startTime = std::numeric_limits<float>::lowest();
    Hide();
}

void DescriptionPanelUI::Hide() {
    // With shows at 0 and 2 seconds, the first hide comes at 4, only 2 seconds after the last
    // show, and is dropped; the second comes at 6 and passes.
    if (Time::Now() - _startTime < HideGuard) {
        return;
    }
    _scaling.Stop();
    _scaling = Run(ZDRLibrary::PopScaleToZero(*_descriptionPanel, PopTime));
    AfterReal(PopTime, [this] { _descriptionPanel->SetActive(false); });
}

// It stays over its point as the view turns, and away while the point is behind the camera.
void DescriptionPanelUI::LateUpdate() {
    const Camera* camera = Camera::First();
    if (!camera || !_descriptionPanel->IsActive()) {
        return;
    }
    const ui::Screen& screen = ui::Screen::Get();
    const Vec2 pixels(screen.Pixels());
    const Vec4 clip = camera->ViewProjection(pixels.x / pixels.y) * Vec4(_position, 1);
    // A w of zero or less means the point is not in front of the camera, where the division below
    // would fail or mirror it. Only the shown state changes, so the panel stays active and returns
    // when the point does.
    _descriptionPanel->SetShown(clip.w > 0);
    if (clip.w > 0) {
        const Vec2 ndc = Vec2(clip) / clip.w;
        // The offset is from the screen's centre, and ndc runs from -1 to 1, hence the half: at
        // 0.5 across a screen 1920 wide, the card sits 480 to the right.
        _descriptionPanel->SetOffset(ndc * screen.Size() / 2.0f + Vec2(0, Rise));
    }
}
