/*
 * Builds the energy bar and adds to the plain stamina bar a low-energy warning, an offer button
 * and a glow for a task boost. The overrides let the base class treat each event first and then
 * adjust the extra widgets.
 */
#include "game/tools/stamina/StaminaPanel.h"

#include "engine/assets/Localization.h"
#include "game/bases/Factors.h"
#include "game/bases/HudHider.h"
#include "game/events/Tools.h"
#include "game/foundation/Roles.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float WarningValue = 0.15f;
// Far above the warning mark, so at 0.5 the offer can be up while the warning is still hidden.
constexpr float OfferValue = 0.82f;

}  // namespace

void StaminaPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group =
        hud.Put<ui::Group>("StaminaPanel._canvasGroup", ui::At(Top, {-142, -34}, {320, 68}));
    group.Attach<HudHider>(group);
    auto& panel = group.Attach<StaminaPanel>();
    panel._taskBoostEffect = group.Put<ui::Panel>("StaminaPanel._taskBoostEffect", ui::Fill(-9),
                                                  Theme::Glossy(Theme::Blue));
    panel._taskBoostEffect->Attach<Animator>("throb");
    panel._taskBoostEffect->SetActive(false);
    panel.BuildBar(group, "StaminaPanel", Theme::Yellow, Pieces::BarIconRoom);
    Pieces::Icon(group, ui::At(Left, {-46, 2}, Vec2(108)), "icon_energy");

    panel._warningText =
        group.Put<ui::Text>("StaminaPanel._warningText", ui::At(Bottom, {0, -44}, {300, 40}),
                            Theme::Outlined.Tinted(Theme::Yellow).Sized(34));
    panel._warningText->Attach<Animator>("pulse");
    panel._warningText->SetActive(false);

    panel._infiniteStaminaOfferButton =
        Pieces::BarEndButton(group, "StaminaPanel._infiniteStaminaOfferButton");
    panel._infiniteStaminaOfferButton->SetActive(false);
}

void StaminaPanel::OnEnable() {
    StaminaUI::OnEnable();
    // Reads the button at once, so Build must have created it before this runs.
    Listen(_infiniteStaminaOfferButton->OnClick,
           [] { events::StaminaPanel::OnSpecialOfferButtonClick.Raise(); });
    FollowTaskBoost(*this, TaskRewardTypes::StaminaSpeed,
                    [this](float factor) { _taskBoostEffect->SetActive(factor != 1); });
}

void StaminaPanel::OnChangeValue(float value) {
    StaminaUI::OnChangeValue(value);
    // The mark itself counts as low: 0.15 shows the warning text, and 0 changes it to the empty
    // one.
    _warningText->SetActive(value <= WarningValue);
    _warningText->SetText(Localize(value <= 0 ? "Stamina_Empty" : "Stamina_Warning"));
    UpdateSpecialOfferButtonState(value);
}

void StaminaPanel::OnBuyInfinite() {
    // The base passes 1 through this class's OnChangeValue, which also takes the warning down.
    StaminaUI::OnBuyInfinite();
    _infiniteStaminaOfferButton->SetActive(false);
}

// Only when energy crosses the mark, so that the button does not flicker with the connection.
void StaminaPanel::UpdateSpecialOfferButtonState(float value) {
    const bool isLow = value <= OfferValue;
    // A fall from 0.9 to 0.8 decides the button once, and a further fall to 0.7 leaves it alone.
    // If the store was closed at the crossing, the button waits until energy has risen above 0.82
    // and fallen again.
    if (std::exchange(_lastSpecialOfferButtonStatus, isLow) != isLow) {
        _infiniteStaminaOfferButton->SetActive(isLow && !_isSpecialOfferStaminaActive &&
                                               StoreStatus::IsOpen());
    }
}
