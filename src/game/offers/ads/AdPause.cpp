/*
 * Builds a dimmed card with one button and keeps it hidden until the ads system asks for a break.
 * TryToShow fades it in unless it is already up or the pause screen is open; the button then leads
 * to OnContinue, which asks for the ad, pays, resets the ad timer and hides the card. The shared
 * flag _isActive tells whether the card is up, and both TryToShow and Hide must keep it in step
 * with the group.
 */
#include "game/offers/ads/AdPause.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/widgets/Pieces.h"

AdPause& AdPause::Build(Object& scene) {
    using namespace ui::Anchor;
    auto& canvas = scene.Add<ui::Canvas>(CanvasOrder::AdPause);
    auto& group = canvas.Put<ui::Group>("AdPause._canvasGroup", ui::Fill());
    Pieces::Backdrop(group, Theme::Flat({0.12f, 0.07f, 0.03f, 0.6f}, 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({1000, 560}), Theme::Card);
    card.KeepsClear = true;
    Pieces::Pictogram(card, ui::At(Top, {0, -40}, Vec2(110)), Glyph::Play,
                      Theme::Outlined.Tinted(Theme::Blue));
    card.Put<ui::Text>("AdPause._headerText", ui::At(Top, {0, -170}, {880, 80}),
                       Theme::Ink.Sized(60), Localize("AdPause_Header"));
    card.Put<ui::Text>("AdPause._descriptionText", ui::At(Top, {0, -260}, {860, 110}),
                       Theme::Ink.Sized(34), Localize("AdPause_Desc"));
    auto& self = group.Attach<AdPause>();
    self._canvasGroup = group;
    self._continueButton =
        Pieces::TextButton(card, "AdPause._continueButton", ui::At(Bottom, {0, 44}, {460, 120}),
                           Theme::Blue, Localize("Pause_Continue"));
    group.SetAlpha(0);
    group.SetTakesInput(false);
    group.SetShown(false);
    return self;
}

void AdPause::OnEnable() {
    Listen(events::AdsSystem::OnNeedToShowAdPause, &AdPause::TryToShow);
    // An interstitial that starts while the card is up takes it down. If that happens during
    // OnContinue, the Hide at its end simply runs again and changes nothing more.
    Listen(events::AdsSystem::OnShowInterstitial, [this] {
        if (_isActive) {
            Hide();
        }
    });
    Listen(events::PauseUI::OnEnterPauseUI, [this] { _isPauseActive = true; });
    Listen(events::PauseUI::OnExitPauseUI, [this] { _isPauseActive = false; });
    Listen(_continueButton->OnClick, &AdPause::OnContinue);
}

void AdPause::TryToShow() {
    if (_isActive || _isPauseActive) {
        return;
    }
    _isActive = true;
    _canvasGroup->SetShown(true);
    // Hide leaves the alpha wherever the fade had got to, so each showing starts again from zero.
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetTakesInput(true);
    _fade = Tween::Fade(*this, *_canvasGroup, 1, FadeTime);
}

// The money is only for an ad that was really asked for; the wait starts again either way.
void AdPause::OnContinue() {
    ClickFeedback();
    AdsSystem* ads = AdsSystem::Instance();
    if (ads && ads->TryToShowInterstitial(InterstitialPlacementTypes::AdPause)) {
        SaveSystem::Save(false);
        SaveSystem::Resources().AddCurrency(Reward, ResourceTypes::Money);
    }
    if (ads) {
        ads->ClearAdsTimer();
    }
    Hide();
}

void AdPause::Hide() {
    _isActive = false;
    // A fade still running is stopped, so that it does not go on changing the alpha of a hidden
    // group.
    _fade.Stop();
    _canvasGroup->SetTakesInput(false);
    _canvasGroup->SetShown(false);
}
