/*
 * Covers the screen while a payment gets under way and can ask for a mail address on the same
 * cover. Launch brings up the dimmed backdrop with the waiting line, and StartEndTimer sets the
 * time after which it fades. OpenMailEntry swaps the waiting line for the mail card and stops that
 * timer; either button of the card then ends in GiveMail, which raises the address and returns to
 * the waiting line with a new timer. Of the two inner groups one is seen at a time.
 */
#include "game/offers/PaymentBlockerUI.h"

#include <regex>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "game/catalogue/OfferSettings.h"
#include "game/events/Monetization.h"
#include "game/services/purchases/WebPayments.h"
#include "game/widgets/Pieces.h"

PaymentBlockerUI& PaymentBlockerUI::Build(ui::Node& root) {
    auto& group = root.Put<ui::Group>("PaymentBlockerUI._canvasGroup", ui::Fill());
    group.SetPresent(false);
    auto& blocker = group.Attach<PaymentBlockerUI>();
    blocker._canvasGroup = group;
    blocker._background = Pieces::Backdrop(group, Theme::Flat({0, 0, 0, 1}, 0));
    blocker._loadingGroup = group.Put<ui::Group>("PaymentBlockerUI._loadingGroup", ui::Fill());
    auto& chip = blocker._loadingGroup->Put<ui::Panel>("", ui::Centered({720, 140}), Theme::Chip);
    blocker._spinner = Pieces::Pictogram(chip, ui::At(ui::Anchor::Left, {40, 0}, Vec2(64)),
                                         Glyph::Repeat, Theme::Outlined.Tinted(Theme::Orange));
    blocker._paymentText =
        chip.Put<ui::Text>("PaymentBlockerUI._paymentText",
                           ui::At(ui::Anchor::Right, {-36, 4}, {560, 100}), Theme::Ink.Sized(36));

    blocker._mailGroup = group.Put<ui::Group>("PaymentBlockerUI._mailGroup", ui::Fill());
    blocker._mailGroup->SetPresent(false);
    auto& card = blocker._mailGroup->Put<ui::Panel>("", ui::Centered({900, 470}), Theme::Card);
    blocker._mailMessageText =
        card.Put<ui::Text>("PaymentBlockerUI._mailMessageText",
                           ui::At(ui::Anchor::Top, {0, -36}, {800, 110}), Theme::Ink.Sized(36));
    blocker._mailField = card.Put<ui::TextField>(
        "PaymentBlockerUI._mailField", ui::At(ui::Anchor::Top, {0, -170}, {780, 100}),
        ui::PanelStyle{
            .Face = Colors::White, .Radius = 24, .Border = 4, .BorderColor = Theme::Brown});
    blocker._mailField->Shown = blocker._mailField->Put<ui::Text>(
        "", ui::Fill({24, 6}), Theme::Ink.Sized(34).Aligned(Align::Left));
    blocker._enterButton = Pieces::TextButton(
        card, "PaymentBlockerUI._enterButton",
        ui::At(ui::Anchor::BottomRight, {-40, 36}, {380, 110}), Theme::Green, "");
    blocker._refuseButton =
        Pieces::TextButton(card, "PaymentBlockerUI._refuseButton",
                           ui::At(ui::Anchor::BottomLeft, {40, 36}, {380, 110}), Theme::Sand, "");
    ui::Text::ShareSize(
        {&Pieces::Caption(*blocker._enterButton), &Pieces::Caption(*blocker._refuseButton)});
    return blocker;
}

void PaymentBlockerUI::OnEnable() {
    Listen(events::IAP::OnLaunchPurchase, &PaymentBlockerUI::Launch);
    Listen(_mailField->OnChanged, &PaymentBlockerUI::OnMailChanged);
    Listen(_enterButton->OnClick, [this] { GiveMail(_enteredMail); });
    // Refusing still sends an address, the one from the settings, so OnGetMail is raised whichever
    // button is pressed.
    Listen(_refuseButton->OnClick,
           [this] { GiveMail(Assets::Settings<WebPaymentSettings>().ReceiptEmail); });
}

void PaymentBlockerUI::Update() {
    // Tests the alpha and not the timer, so the spinner keeps turning through the fade-out. At 270
    // degrees a second a turn takes about 1.3 seconds.
    if (_canvasGroup->Alpha() > 0) {
        const float turn = _spinner->LocalEuler().z - SpinSpeed * Time::Delta(Clock::Real);
        _spinner->SetLocalEuler({0, 0, turn});
    }
}

// Everything here runs on real time: a purchase may start from the pause menu.
void PaymentBlockerUI::Launch(bool isWaitForEnterMail) {
    const PaymentBlockerSettings& settings = Assets::Settings<OfferSettings>().Blocker;
    _paymentText->SetText(Localize("Menu_WaitPaymentSystem"));
    // A fade-out left from the launch before would go on taking the cover away under this one.
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetPresent(true);
    // The group is present at once and only the colour of the backdrop eases in, so the cover does
    // not wait for the fade.
    _background->Style.Face = {0, 0, 0, 0};
    Tween::Value(*this, 0, settings.TargetAlpha, FadeTime, [this](float alpha) {
        _background->Style.Face = {0, 0, 0, alpha};
    }).OnReal();
    // The mail card is not opened here: the address from the settings is raised straight away.
    if (isWaitForEnterMail) {
        events::PaymentBlockerUI::OnGetMail.Raise(
            Assets::Settings<WebPaymentSettings>().ReceiptEmail);
    }
    StartEndTimer();
}

void PaymentBlockerUI::StartEndTimer() {
    const PaymentBlockerSettings& settings = Assets::Settings<OfferSettings>().Blocker;
    _loadingGroup->SetAlpha(1);
    _mailGroup->SetPresent(false);
    // The keyboard is taken back only from this field, so typing in another one is not cut off.
    if (ui::Screen::Get().Typist() == _mailField.Get()) {
        ui::Screen::Get().GiveKeyboard(nullptr);
    }
    // The last call counts: the full DisplayTime runs again from here, and an older timer cannot
    // end the cover early.
    _endTimer.Stop();
    _endTimer = AfterReal(settings.DisplayTime, [this] {
        // Input is let go first, so the screen below can be used during the quarter of a second
        // that the fade takes.
        _canvasGroup->SetTakesInput(false);
        Tween::Fade(*this, *_canvasGroup, 0, FadeTime / 2).OnReal();
    });
}

void PaymentBlockerUI::OpenMailEntry() {
    // Typing has no time limit: the cover now stays until GiveMail starts the timer again.
    _endTimer.Stop();
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetPresent(true);
    // Set outright, with no easing, so the card has its full backdrop even if no Launch came
    // before.
    _background->Style.Face = {0, 0, 0, Assets::Settings<OfferSettings>().Blocker.TargetAlpha};
    _loadingGroup->SetAlpha(0);
    _mailGroup->SetPresent(true);
    _mailMessageText->SetText(Localize("Payment_EnterMailMessage"));
    Pieces::Caption(*_enterButton).SetText(Localize("Payment_EnterMailButton"));
    Pieces::Caption(*_refuseButton).SetText(Localize("Payment_RefuseMailButton"));
    // Off until OnMailChanged gets a text that passes IsMailAddress.
    _enterButton->SetInteractable(false);
    _mailField->Focus();
}

bool PaymentBlockerUI::IsMailAddress(const std::string& text) {
    // Static, so the pattern is built once and not at each change of the text. The whole text has
    // to match: a space at either end fails, and so does a domain without a dot.
    static const std::regex address("[A-Za-z0-9_.+-]+@[A-Za-z0-9-]+\\.[A-Za-z0-9.-]+");
    return std::regex_match(text, address);
}

void PaymentBlockerUI::OnMailChanged(const std::string& text) {
    _enteredMail = text;
    _enterButton->SetInteractable(IsMailAddress(text));
}

void PaymentBlockerUI::GiveMail(const std::string& address) {
    events::PaymentBlockerUI::OnGetMail.Raise(address);
    StartEndTimer();
}
