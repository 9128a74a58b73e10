/*
 * Shows the current task on a card at the top of the screen, with a box that is ticked when the
 * task is done. Hide plays the tick and then fades the card, and ShowDelay waits just long enough
 * for that before it brings in the next task. Two nested groups keep separate alphas: the outer
 * one hides the card during a mini-game, the inner one fades with the tasks.
 */
#include "game/progression/tutorial/TutorialTaskPanel.h"

#include "engine/animation/Tween.h"
#include "game/events/Foundation.h"
#include "game/widgets/Pieces.h"

TutorialTaskPanel& TutorialTaskPanel::Build(ui::Node& canvas) {
    auto& stationGroup = canvas.Put<ui::Group>("", ui::Fill());
    stationGroup.SetTakesInput(false);
    auto& group = stationGroup.Put<ui::Group>("TutorialTaskPanel._canvasGroup",
                                              ui::At(ui::Anchor::Top, {0, -216}, {720, 100}));
    group.SetAlpha(0);
    group.SetTakesInput(false);
    // What it asks stays in sight: thoughts, pointers and lessons beneath it give way.
    group.ClaimArea();
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& box = group.Put<ui::Panel>(
        "", ui::At(ui::Anchor::Left, {22, 0}, Vec2(62)),
        ui::PanelStyle{
            .Face = Colors::White, .Radius = 14, .Border = 5, .BorderColor = Theme::Brown});
    auto& panel = group.Attach<TutorialTaskPanel>();
    panel._canvasGroup = group;
    panel._stationGroup = stationGroup;
    panel._mark = Pieces::Pictogram(box, ui::Centered(Vec2(58), {4, 6}), Glyph::Check,
                                    Theme::Outlined.Tinted(Theme::Green));
    panel._mark->SetLocalScale(Vec3(0));
    panel._tutorialText = group.Put<ui::Text>("TutorialTaskPanel._tutorialText",
                                              ui::Fill({0, 10}, {44, 2}), Theme::Ink.Sized(36));
    panel._tutorialText->SetSize({720 - 130, 80});
    return panel;
}

// Only the outer group changes, so a task shown or hidden during the mini-game is right when it
// ends.
void TutorialTaskPanel::OnEnable() {
    Listen(events::MiniGame::OnStartMiniGame, [this] { _stationGroup->SetAlpha(0); });
    Listen(events::MiniGame::OnExitMiniGame, [this] { _stationGroup->SetAlpha(1); });
}

void TutorialTaskPanel::ShowDelay(std::string lesson) {
    _tutorialText->SetText("");
    _lesson = std::move(lesson);
    // Hide needs one AnimationTime for the tick and one for the fade, so a call right after it
    // waits for both. The text is read from _lesson when the time is up, so the latest lesson
    // wins.
    AfterReal(2 * AnimationTime, [this] { Show(); });
}

void TutorialTaskPanel::Show() {
    _tutorialText->SetText(_lesson);
    Tween::Kill(*_mark);
    // The tick of the task before is still at full size.
    _mark->SetLocalScale(Vec3(0));
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 1, AnimationTime).OnReal();
}

void TutorialTaskPanel::Hide() {
    // A tick still growing is stopped first, so two scalings do not pull at the mark.
    Tween::Kill(*_mark);
    Tween::Scale(*this, *_mark, Vec3(1), AnimationTime).With(Ease::OutBack).OnReal();
    AfterReal(AnimationTime, [this] {
        Tween::Kill(*_canvasGroup);
        Tween::Fade(*this, *_canvasGroup, 0, AnimationTime).OnReal();
    });
}
