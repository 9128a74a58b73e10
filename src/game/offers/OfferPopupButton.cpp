/*
 * Keeps one turned-down offer within reach on the HUD. A close event from one of the three
 * families reaches OnOfferClosed, which hands it to the matching Initialize; that stores the type
 * and the family and calls Show. A tap raises the call event of the stored family, hides the
 * button and starts a cooldown, after which Show runs again for the same offer. Show asks
 * IsWorthRecalling each time, so an offer owned by then ends in Hide. A mini-game puts the button
 * away and brings it back only if it was shown before.
 */
#include "game/offers/OfferPopupButton.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/catalogue/OfferSettings.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/services/purchases/PurchaseGrants.h"
#include "game/widgets/Pieces.h"

namespace {

const OfferPopupSettings& Settings() {
    return Assets::Settings<OfferSettings>().Popup;
}

template <class Type>
std::string TitleOf(Type type) {
    return Assets::Settings<OfferCatalogue>().Of(type).NameCode.Text();
}

}  // namespace

OfferPopupButton& OfferPopupButton::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group = hud.Put<ui::Group>("OfferPopupButton._canvasGroup",
                                     ui::At(TopRight, {-24, -142}, {300, 172}));
    group.SetPresent(false);
    auto& popup = group.Attach<OfferPopupButton>();
    popup._canvasGroup = group;
    auto& holder = group.Put<ui::Node>("", ui::At(TopRight, {-6, 0}, Vec2(110)));
    popup._button = Pieces::GlyphButton(holder, "OfferPopupButton._button", ui::Fill(),
                                        Theme::Orange, Glyph::Star);
    popup._attentionAnimator = holder.Attach<Animator>("pulse");
    // One line under the button, small enough for a long name.
    popup._text =
        group.Put<ui::Text>("OfferPopupButton._text", ui::At(BottomRight, {0, 0}, {300, 54}),
                            Theme::Outlined.Sized(30).ShrinkingTo(20).Aligned(Align::Right));
    return popup;
}

void OfferPopupButton::OnEnable() {
    // The pulse follows the shown state, so a button enabled while hidden does not animate.
    _attentionAnimator->SetEnabled(_isShowed);
    Listen(events::SpecialOffersUI::OnCloseSpecialOffer,
           [this](SpecialOfferType type) { OnOfferClosed(type); });
    Listen(events::StarterOffersUI::OnCloseStarterOffer,
           [this](StarterOfferType type) { OnOfferClosed(type); });
    Listen(events::SmartOffersUI::OnCloseSmartOffer,
           [this](SmartOfferType type) { OnOfferClosed(type); });
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        _isShowedBeforeMiniGame = _isShowed;
        // Without this, a cooldown that ends during the mini-game would call Show in the middle of
        // it.
        _recallTween.Stop();
        Hide();
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        if (_isShowedBeforeMiniGame) {
            Show();
        }
    });
    Listen(_button->OnClick, &OfferPopupButton::OnButtonClick);
}

template <class Type>
void OfferPopupButton::OnOfferClosed(Type type) {
    // Read and cleared in one step, so one tap swallows one close. The recall timer already brings
    // the tapped offer back, so its close must not arm the button again. The three families share
    // this flag.
    if (std::exchange(_isCallOfferByThis, false)) {
        return;
    }
    if constexpr (std::is_same_v<Type, SpecialOfferType>) {
        // Leaving here changes nothing: an earlier offer that the button holds stays named, stored
        // and shown.
        if (!ShouldShowAfterSpecial(type)) {
            return;
        }
    }
    Initialize(type);
}

bool OfferPopupButton::ShouldShowAfterSpecial(SpecialOfferType type) {
    return type != SpecialOfferType::Money && type != SpecialOfferType::BigMoney &&
           type != SpecialOfferType::HardCurrency;
}

// Of the three type fields only the one that _currentOfferType names is live; the others may keep
// types of earlier offers. The family has to be set before Show, which picks the product to check
// by it.
void OfferPopupButton::Initialize(SpecialOfferType type) {
    _text->SetText(TitleOf(type));
    _currentSpecialOfferType = type;
    _currentOfferType = OfferTypes::Special;
    Show();
}

void OfferPopupButton::Initialize(StarterOfferType type) {
    _text->SetText(TitleOf(type));
    _currentStarterOfferType = type;
    _currentOfferType = OfferTypes::Starter;
    Show();
}

void OfferPopupButton::Initialize(SmartOfferType type) {
    _text->SetText(TitleOf(type));
    _currentSmartOfferType = type;
    _currentOfferType = OfferTypes::Smart;
    Show();
}

bool OfferPopupButton::IsWorthRecalling() const {
    switch (_currentOfferType) {
        case OfferTypes::Special:
            return !PurchaseGrants::IsOwnedForGood(
                PurchaseGrants::ProductOf(_currentSpecialOfferType));
        case OfferTypes::Starter:
            return !PurchaseGrants::IsOwnedForGood(
                PurchaseGrants::ProductOf(_currentStarterOfferType));
        // Smart offers have no ownership check here, so they are recalled every time.
        case OfferTypes::Smart:
            return true;
    }
    return true;
}

void OfferPopupButton::Show() {
    _recallTween.Stop();
    if (!IsWorthRecalling()) {
        Hide();
        return;
    }
    _isShowed = true;
    // A fade-out left running from Hide would end by turning the pulse off, so it is killed before
    // the pulse goes on.
    Tween::Kill(*_canvasGroup);
    _attentionAnimator->SetEnabled(true);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, Settings().ShowTime).OnReal();
}

void OfferPopupButton::Hide() {
    _isShowed = false;
    Tween::Kill(*_canvasGroup);
    // Taps stop at once, though the button can be seen, still pulsing, until the fade ends.
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, Settings().ShowTime).OnReal().Then([this] {
        _attentionAnimator->SetEnabled(false);
    });
}

void OfferPopupButton::OnButtonClick() {
    PressFeedback(*this, *_button);
    switch (_currentOfferType) {
        case OfferTypes::Special:
            events::OfferPopupButton::OnOfferPopupCallSpecialOffer.Raise(_currentSpecialOfferType);
            break;
        case OfferTypes::Starter:
            events::OfferPopupButton::OnOfferPopupCallStarterOffer.Raise(_currentStarterOfferType);
            break;
        case OfferTypes::Smart:
            events::OfferPopupButton::OnOfferPopupCallSmartOffer.Raise(_currentSmartOfferType);
            break;
    }
    _isCallOfferByThis = true;
    Hide();
    _recallTween.Stop();
    _recallTween = AfterReal(Settings().RecallCooldown, [this] { RecallOfferButton(); });
}

void OfferPopupButton::RecallOfferButton() {
    // Goes through Show instead of fading in directly, since the offer may have been bought during
    // the cooldown.
    Show();
}
