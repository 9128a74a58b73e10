/*
 * Offers a rewarded ad on one button, with `_isActive` telling whether the offer stands.
 * TryToActivate keeps the reward and shows the button if an ad is ready; a press hands the reward
 * to the ads system and ends the offer. Update moves the glint only in between.
 */
#include "game/widgets/RewardedButtonPanel.h"

#include "engine/assets/Localization.h"
#include "game/services/ads/AdsSystem.h"
#include "game/widgets/Pieces.h"

RewardedButtonPanel& RewardedButtonPanel::Build(ui::Node& parent, std::string name,
                                                const ui::Placement& place,
                                                RewardedPlacementTypes placement) {
    using namespace ui::Anchor;
    auto& panel = parent.Put<ui::Node>("", place);
    // OnEnable listens to `_button`, so the component must not be enabled before the button is put
    // in below.
    auto& self = panel.Attach<RewardedButtonPanel>();
    self._placementType = placement;
    self._button = panel.Put<ui::Button>(std::move(name), ui::Fill(), Theme::Key(Theme::Blue));
    const float height = place.Size.y;
    self._shine = Pieces::Shine(*self._button);
    Pieces::Pictogram(*self._button, ui::At(Left, {height * 0.22f, 5}, Vec2(height * 0.4f)),
                      Glyph::Play);
    // The size is relative to the button. At a height of 100 it is 88 narrower and shifted by 36,
    // so the text runs from 80 at the left, clear of the pictogram, to 8 short of the right.
    self._text = self._button->Put<ui::Text>(
        "", {{0, 0}, {1, 1}, {height * 0.36f, 5}, {-height * 0.72f - 16, -24}},
        Theme::Outlined.Sized(std::min(40.0f, height * 0.36f)));
    self._button->SetShown(false);
    return self;
}

void RewardedButtonPanel::OnEnable() {
    Listen(_button->OnClick, [this] {
        ClickFeedback();
        if (AdsSystem* ads = AdsSystem::Instance()) {
            ads->TryToShowRewarded(_placementType, _action);
        }
        // The offer ends whether or not an ad was shown, so the owner has to call TryToActivate
        // again for another.
        Deactivate();
    });
}

bool RewardedButtonPanel::TryToActivate(std::function<void()> actionOnSuccess,
                                        const std::string& prefix, const std::string& postfix) {
    // The first reward and caption stand until a press or Deactivate; those of a later call are
    // dropped.
    if (_isActive) {
        return false;
    }
    const AdsSystem* ads = AdsSystem::Instance();
    if (ads && ads->IsReadyToShowRewarded()) {
        Activate(std::move(actionOnSuccess), prefix, postfix);
        return true;
    }
    Deactivate();
    return false;
}

void RewardedButtonPanel::Activate(std::function<void()> action, const std::string& prefix,
                                   const std::string& postfix) {
    _action = std::move(action);
    _isActive = true;
    std::string caption = prefix.empty() ? "" : prefix + " ";
    caption += Localize("Rewarded_" + std::string(NameOf(_placementType)));
    if (!postfix.empty()) {
        caption += " " + postfix;
    }
    _text->SetText(caption);
    // The first sweep starts a fifth of the way along, not at the left end.
    _shineEffect = 0;
    _button->SetShown(true);
    _shine->SetShown(true);
}

void RewardedButtonPanel::Deactivate() {
    _isActive = false;
    _button->SetShown(false);
    _shine->SetShown(false);
}

// The glint sweeps for as long as the button is offered.
void RewardedButtonPanel::Update() {
    if (_isActive) {
        Pieces::SweepShine(*_shine, *_button, _shineEffect, ShineSpeed);
    }
}
