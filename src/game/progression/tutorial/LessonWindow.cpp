/*
 * Shows a tutorial lesson as a card with one button, and announces its showing and hiding to the
 * rest of the game. `_isActive` pairs the two events: each showing is followed by at most one
 * hiding.
 */
#include "game/progression/tutorial/LessonWindow.h"

#include "engine/assets/Localization.h"
#include "game/events/Progression.h"
#include "game/widgets/Pieces.h"

LessonWindow& LessonWindow::Build(ui::Node& canvas) {
    auto& group = canvas.Put<ui::Group>("LessonWindow", ui::Fill());
    // Built invisible and deaf to input, so it can lie over the canvas until a lesson needs it.
    group.SetAlpha(0);
    group.SetTakesInput(false);
    Pieces::Backdrop(group, Theme::Flat(Colors::Black.WithAlpha(0.45f), 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({820, 470}), Theme::Card);
    card.KeepsClear = true;
    Pieces::Pictogram(card, ui::At(ui::Anchor::Top, {0, 62}, Vec2(120)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    auto& window = group.Attach<LessonWindow>();
    window._headerText =
        card.Put<ui::Text>("LessonWindow._headerText",
                           ui::At(ui::Anchor::Top, {0, -70}, {700, 220}), Theme::Ink.Sized(44));
    window._button = Pieces::TextButton(card, "LessonWindow._button",
                                        ui::At(ui::Anchor::Bottom, {0, 48}, {340, 110}),
                                        Theme::Green, Localize("Tutorial_Claim"));
    return window;
}

void LessonWindow::OnEnable() {
    Listen(_button->OnClick, &LessonWindow::OnOKButtonClick);
}

void LessonWindow::Init(const TutorialStateSetting& setting) {
    // A call while a lesson is open is dropped whole: the text on screen stays and no second show
    // event goes out.
    if (_isActive) {
        return;
    }
    _isActive = true;
    ShowUI();
    _button->SetLocalScale(Vec3(1));
    _headerText->SetText(Localize(setting.Info.Header));
    events::LessonWindow::OnShowLessondWindow.Raise();
}

void LessonWindow::OnOKButtonClick() {
    if (!_isActive) {
        // Ignores further clicks while the card is going away.
        return;
    }
    PressFeedback(*this, *_button, 0.1f, TapticTypes::Click);
    // Cleared before the event, so that a listener may call Init() with the next lesson straight
    // away.
    _isActive = false;
    Hide();
    events::LessonWindow::OnHideLessonWindow.Raise();
}
