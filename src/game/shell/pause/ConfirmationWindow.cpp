/*
 * Shows a yes-or-no card over a dimmed backdrop and reports the answer through two events. Init
 * picks the wording for the question, opens the panel and announces it. A press on either button
 * runs Answer, which closes the panel before raising the matching event. The type of the question
 * is kept after closing, so that whoever hears the answer can still ask what it was about.
 */
#include "game/shell/pause/ConfirmationWindow.h"

#include "engine/assets/Localization.h"
#include "game/events/Shell.h"
#include "game/widgets/Pieces.h"

namespace {

struct Wording {
    const char* Action;
    const char* Question;
};

Wording WordingOf(ConfirmationTypes type) {
    // Any type other than Exit gets the wording for being stuck, so a new type needs its own case
    // here.
    return type == ConfirmationTypes::Exit ? Wording{"Menu_ExitGameHeader", "Menu_ExitGame"}
                                           : Wording{"Menu_StuckHeader", "Menu_Stuck"};
}

}  // namespace

ConfirmationWindow& ConfirmationWindow::Build(ui::Node& parent) {
    using namespace ui::Anchor;
    auto& panel = parent.Put<ui::Group>("ConfirmationWindow._panel", ui::Fill());
    Pieces::Backdrop(panel, Theme::Flat(Colors::Black.WithAlpha(0.5f), 0));
    auto& card = panel.Put<ui::Panel>("", ui::Centered({820, 480}), Theme::Card);
    card.KeepsClear = true;
    auto& window = panel.Attach<ConfirmationWindow>();
    window._panel = panel;
    window._actionText = card.Put<ui::Text>("ConfirmationWindow._actionText",
                                            ui::At(Top, {0, -36}, {720, 72}), Theme::Ink.Sized(52));
    window._questionText =
        card.Put<ui::Text>("ConfirmationWindow._questionText", ui::At(Top, {0, -122}, {720, 150}),
                           Theme::Ink.Sized(36));
    window._yesButton = Pieces::TextButton(card, "ConfirmationWindow._yesButton",
                                           ui::At(Bottom, {-185, 44}, {330, 108}), Theme::Green,
                                           Localize("Menu_Yes"));
    window._noButton =
        Pieces::TextButton(card, "ConfirmationWindow._noButton",
                           ui::At(Bottom, {185, 44}, {330, 108}), Theme::Red, Localize("Menu_No"));
    ui::Text::ShareSize(
        {&Pieces::Caption(*window._yesButton), &Pieces::Caption(*window._noButton)});
    // The panel starts closed, and Init is what opens it.
    panel.SetActive(false);
    return window;
}

void ConfirmationWindow::OnEnable() {
    Listen(_yesButton->OnClick, [this] { Answer(*_yesButton, OnApprove); });
    Listen(_noButton->OnClick, [this] { Answer(*_noButton, OnCancel); });
}

void ConfirmationWindow::Init(ConfirmationTypes type) {
    _type = type;
    // The texts are in place before the panel is switched on, so an earlier question is not seen.
    _actionText->SetText(Localize(WordingOf(type).Action));
    _questionText->SetText(Localize(WordingOf(type).Question));
    _panel->SetActive(true);
    events::ConfirmationWindow::OnShowConfirmationWindow.Raise(type);
}

bool ConfirmationWindow::IsShown() const {
    return _panel->IsActiveSelf();
}

void ConfirmationWindow::Answer(ui::Button& button, Event<>& answer) {
    PressFeedback(*this, button);
    // Closing comes before the event, so a listener finds IsShown false, and a new question it
    // opens with Init is not closed again by this call.
    Hide();
    answer.Raise();
}

void ConfirmationWindow::Hide() {
    _panel->SetActive(false);
}
