/*
 * Offers the reward for a completed collection, plain or doubled. ShowSellCollectionPanel fills
 * the window that Build made, subscribes both buttons and asks for an ad; each watched ad calls
 * OnRewardedUnlock, which takes off a lock and, while any are left, offers the next ad after a
 * wait. Either claim runs through Claim, which hides the window and raises an event with the
 * collection's type and a factor; no money is paid here. _lockCounter is reset at every showing.
 */
#include "game/treasure/collections/CollectionCompleteWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/common/Amounts.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/widgets/Pieces.h"

namespace raised = events::CollectionCompleteWindow;

namespace {

const Vec2 CardSize{1160, 660};
const Vec2 ClaimSize{510, 120};
constexpr float ClaimsY = 80;
constexpr float ClaimsApart = 280;
constexpr float ShadeTime = 0.3f;
constexpr float ReofferDelay = 2;

std::string ClaimText(int reward) {
    return Localize("Collection_Claim") + " " + Amounts::Money(reward);
}

float Fade() {
    return Assets::Settings<CollectionsSettings>().CompleteWindowFade;
}

}  // namespace

CollectionCompleteWindow& CollectionCompleteWindow::Build(ui::Node& parent, CollectionTypes type,
                                                          std::string headerCode,
                                                          std::string descCode) {
    using namespace ui::Anchor;
    auto& group = parent.Put<ui::Group>("CollectionCompleteWindow._canvasGroup", ui::Fill());
    auto& window = group.Attach<CollectionCompleteWindow>();
    window._type = type;
    window._canvasGroup = group;
    window._headerCode = std::move(headerCode);
    window._descCode = std::move(descCode);
    Pieces::Backdrop(group, Theme::Flat(Color::Hex(0x2A1A0E, 0.55f), 0));
    auto& card =
        group.Put<ui::Panel>("CollectionCompleteWindow._card", ui::Centered(CardSize), Theme::Card);
    card.KeepsClear = true;
    Pieces::Pictogram(card, ui::At(Top, {0, 40}, Vec2(150)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    window._header = card.Put<ui::Text>("CollectionCompleteWindow._header",
                                        ui::At(Top, {0, -96}, {880, 84}), Theme::Ink.Sized(62));
    window._desc = card.Put<ui::Text>("CollectionCompleteWindow._desc",
                                      ui::At(Top, {0, -200}, {860, 120}), Theme::Ink.Sized(38));

    window._button =
        Pieces::TextButton(card, "CollectionCompleteWindow._button",
                           ui::At(Bottom, {-ClaimsApart, ClaimsY}, ClaimSize), Theme::Green, "");
    window._buttonText = Pieces::Caption(*window._button);
    // Remembered because the button is moved to the middle when no ad is on offer, and a later
    // showing has to start from its own place.
    window._buttonHome = window._button->Offset();

    // The doubled claim sits 136 units above the ad button; both are 120 high, so 16 stay free
    // between them. Button, shade and locks share this parent, so hiding it hides them all.
    auto& doubled = card.Put("", ui::At(Bottom, {ClaimsApart, ClaimsY + 136}, ClaimSize));
    window._x2Button = Pieces::TextButton(doubled, "CollectionCompleteWindow._x2Button",
                                          ui::Centered(ClaimSize), Theme::Orange, "");
    window._x2ButtonText = Pieces::Caption(*window._x2Button);
    window._shadowImage = doubled.Put<ui::Panel>("CollectionCompleteWindow._shadowImage",
                                                 ui::Fill(), Theme::Flat(Theme::Brown, 32));
    // The shade covers the whole button, so it must let touches through or the unlocked claim
    // could not be tapped.
    window._shadowImage->CatchesTouches = false;
    // The locks hang along the button's top edge, clear of its words.
    for (int lock = 0; lock < Locks; ++lock) {
        // Three locks stand at x = -96, 0 and 96.
        const float x = (lock - 1) * 96.0f;
        window._locks.emplace_back(
            Pieces::Pictogram(doubled, ui::Centered(Vec2(64), {x, ClaimSize.y / 2}), Glyph::Lock,
                              Theme::Outlined.Tinted(Theme::Yellow)));
    }
    window._rvPanel = RewardedButtonPanel::Build(card, "CollectionCompleteWindow._rvPanel",
                                                 ui::At(Bottom, {ClaimsApart, ClaimsY}, ClaimSize),
                                                 RewardedPlacementTypes::CollectionExtraReward);
    // Keeps the plain claim and the ad button at one text size, whatever the length of their
    // words.
    ui::Text::ShareSize({window._buttonText.Get(), &window._rvPanel->Caption()});
    group.SetAlpha(0);
    group.SetTakesInput(false);
    return window;
}

void CollectionCompleteWindow::ShowSellCollectionPanel(int reward) {
    _reward = reward;
    const SceneNames scene = GameController::CurrentScene();
    // The heading is the collection's text followed by the location's name, whose key is built
    // from the current scene.
    _header->SetText(fmt::format("{} {}", Localize(_headerCode),
                                 Localize(fmt::format("Location_{}_Name", NameOf(scene)))));
    _desc->SetText(Localize(_descCode));
    _buttonText->SetText(ClaimText(reward));
    // The amount shown must agree with the factor that GetX2RewardClick passes on: a reward of 500
    // reads 500 here on the plain claim and 1000 on this one.
    _x2ButtonText->SetText(ClaimText(2 * reward));
    _lockCounter = Locks;
    for (const Ref<ui::Text>& lock : _locks) {
        lock->SetShown(true);
    }
    _shadowImage->SetAlpha(Assets::Settings<CollectionsSettings>().LockedShadeAlpha);
    _x2Button->SetInteractable(false);
    _button->SetOffset(_buttonHome);
    // Clears any earlier offer first, so that IsActive below tells only whether this one
    // succeeded.
    _rvPanel->Deactivate();
    OfferAd();
    // With no ad to unlock it, the plain claim stands alone in the middle.
    if (!_rvPanel->IsActive()) {
        _button->SetOffset({0, _buttonHome.y});
        _x2Button->ParentNode()->SetShown(false);
    } else {
        _x2Button->ParentNode()->SetShown(true);
    }
    _claim = _button->OnClick.Subscribe([this] { GetRewardClick(); });
    _x2Claim = _x2Button->OnClick.Subscribe([this] { GetX2RewardClick(); });
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 1, Fade()).OnReal();
    // Buttons work from the start of the fade-in, not from its end.
    _canvasGroup->SetTakesInput(true);
}

void CollectionCompleteWindow::OfferAd() {
    _rvPanel->TryToActivate(
        [self = Ref<CollectionCompleteWindow>(*this)] {
            // An ad can finish after the window has been destroyed, hence the Ref in place of a
            // bare this.
            if (self) {
                self->OnRewardedUnlock();
            }
        },
        "", Amounts::Money(2 * _reward));
}

void CollectionCompleteWindow::OnRewardedUnlock() {
    // A late ad result with no locks left must not push the counter below zero, where it would
    // index outside _locks.
    if (_lockCounter <= 0) {
        return;
    }
    --_lockCounter;
    // The counter, already lowered, is the index of the lock to hide: 3 becomes 2 and hides the
    // last, then 1, then 0.
    _locks[_lockCounter]->SetShown(false);
    // The shade thins with the locks. From 0.55 it goes to 0.55 * 2 / 3 = 0.37, then 0.18, then 0.
    const float shade = Assets::Settings<CollectionsSettings>().LockedShadeAlpha *
                        static_cast<float>(_lockCounter) / Locks;
    Tween::Kill(*_shadowImage);
    Tween::Fade(*this, *_shadowImage, shade, ShadeTime).OnReal();
    if (_lockCounter <= 0) {
        _x2Button->SetInteractable(true);
        _rvPanel->Deactivate();
        return;
    }
    // Only one repeat may be pending, so an earlier one is stopped before the next is set. It
    // counts real seconds.
    _rewardedRepeatTween.Stop();
    _rewardedRepeatTween = AfterReal(ReofferDelay, [this] { OfferAd(); });
}

void CollectionCompleteWindow::GetRewardClick() {
    Claim(1);
}

void CollectionCompleteWindow::GetX2RewardClick() {
    Claim(2);
}

void CollectionCompleteWindow::Claim(int coefficient) {
    VibrateSystem::TryToTaptic(TapticTypes::Click);
    SoundSystem::TryToBuy();
    // Hiding comes before the event, so that a listener which shows the window again does not have
    // its work undone here.
    HideSellCollectionPanel();
    raised::OnGetRewardClick.Raise(_type, coefficient);
}

// Both claims are let go at once, so that a second tap during the fade pays nothing.
void CollectionCompleteWindow::HideSellCollectionPanel() {
    _claim = {};
    _x2Claim = {};
    // Without this a repeat still waiting would bring the ad button back after the claim.
    _rewardedRepeatTween.Stop();
    _rvPanel->Deactivate();
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, Fade()).OnReal();
    // Input ends at once, while IsShown stays true until the alpha has reached 0.
    _canvasGroup->SetTakesInput(false);
}

void CollectionCompleteWindow::OnDisable() {
    Tween::Kill(*_canvasGroup);
    _rewardedRepeatTween.Stop();
}
