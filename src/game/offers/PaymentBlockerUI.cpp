#include "game/offers/PaymentBlockerUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "game/catalogue/OfferSettings.h"
#include "game/events/Monetization.h"
#include "game/widgets/Pieces.h"

PaymentBlockerUI& PaymentBlockerUI::Build(ui::Node& root) {
    auto& group = root.Put<ui::Group>("PaymentBlockerUI._canvasGroup", ui::Fill());
    group.SetPresent(false);
    auto& blocker = group.Attach<PaymentBlockerUI>();
    blocker._canvasGroup = group;
    blocker._background = Pieces::Backdrop(group, Theme::Flat({0, 0, 0, 1}, 0));
    auto& chip = group.Put<ui::Panel>("", ui::Centered({720, 140}), Theme::Chip);
    blocker._spinner = Pieces::Pictogram(chip, ui::At(ui::Anchor::Left, {40, 0}, Vec2(64)),
                                         Glyph::Repeat, Theme::Outlined.Tinted(Theme::Orange));
    blocker._paymentText =
        chip.Put<ui::Text>("PaymentBlockerUI._paymentText",
                           ui::At(ui::Anchor::Right, {-36, 4}, {560, 100}), Theme::Ink.Sized(36));
    return blocker;
}

void PaymentBlockerUI::OnEnable() {
    Listen(events::IAP::OnLaunchPurchase, &PaymentBlockerUI::Launch);
}

void PaymentBlockerUI::Update() {
    if (_canvasGroup->Alpha() > 0) {
        const float turn = _spinner->LocalEuler().z - SpinSpeed * Time::Delta(Clock::Real);
        _spinner->SetLocalEuler({0, 0, turn});
    }
}

// Everything here runs on real time: a purchase may start from the pause menu.
void PaymentBlockerUI::Launch(bool) {
    const PaymentBlockerSettings& settings = Assets::Settings<OfferSettings>().Blocker;
    _paymentText->SetText(Localize("Menu_WaitPaymentSystem"));
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetPresent(true);
    _background->Style.Face = {0, 0, 0, 0};
    Tween::Value(*this, 0, settings.TargetAlpha, FadeTime, [this](float alpha) {
        _background->Style.Face = {0, 0, 0, alpha};
    }).OnReal();
    _endTimer.Stop();
    _endTimer = AfterReal(settings.DisplayTime, [this] {
        _canvasGroup->SetTakesInput(false);
        Tween::Fade(*this, *_canvasGroup, 0, FadeTime / 2).OnReal();
    });
}
