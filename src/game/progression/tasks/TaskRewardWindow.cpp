/*
 * Shows the boost waiting in the save when the panel's claim button is pressed, and lets the
 * player take it once or doubled. Both ways raise the same event, with 1 or 2 as the coefficient,
 * and the task system starts the boost from it; this window changes no task data itself. The texts
 * are refilled at each opening, and `_isOpen` limits the plain claim to one per opening.
 */
#include "game/progression/tasks/TaskRewardWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/ProgressionSounds.h"
#include "game/progression/tasks/TaskPanel.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/widgets/Pieces.h"

namespace raised = events::TaskRewardWindow;

TaskRewardWindow& TaskRewardWindow::Build(ui::Node& canvas) {
    using namespace ui::Anchor;
    auto& group = canvas.Put<ui::Group>("TaskRewardWindow._canvasGroup", ui::Fill());
    group.SetPresent(false);
    Pieces::Backdrop(group, Theme::Flat(Colors::Black.WithAlpha(0.45f), 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({860, 620}), Theme::Card);
    card.KeepsClear = true;
    auto& window = group.Attach<TaskRewardWindow>();
    window._headerText = card.Put<ui::Text>("TaskRewardWindow._headerText",
                                            ui::At(Top, {0, -36}, {760, 76}), Theme::Ink.Sized(56));
    auto& badge =
        card.Put<ui::Panel>("", ui::At(Top, {0, -126}, Vec2(130)), Theme::Glossy(Theme::Yellow));
    Pieces::Pictogram(badge, ui::Centered(Vec2(74), {0, 4}), Glyph::Up, Theme::Outlined);
    window._yourRewardtext =
        card.Put<ui::Text>("TaskRewardWindow._yourRewardtext", ui::At(Top, {0, -270}, {760, 44}),
                           Theme::Ink.Sized(32).Tinted(Theme::Brown.WithAlpha(0.75f)));
    window._rewardText = card.Put<ui::Text>(
        "TaskRewardWindow._rewardText", ui::At(Top, {0, -318}, {760, 60}), Theme::Ink.Sized(44));
    window._rewardBurnText =
        card.Put<ui::Text>("TaskRewardWindow._rewardBurnText", ui::At(Top, {0, -384}, {760, 40}),
                           Theme::Ink.Sized(28).Tinted(Theme::Brown.WithAlpha(0.7f)));
    window._claimButton = Pieces::TextButton(card, "TaskRewardWindow._claimButton",
                                             ui::At(Bottom, {-190, 44}, {320, 110}), Theme::Green,
                                             Localize("Task_Reward_Claim"));
    window._x2Reward = RewardedButtonPanel::Build(card, "TaskRewardWindow._x2Reward",
                                                  ui::At(Bottom, {190, 44}, {340, 110}),
                                                  RewardedPlacementTypes::TaskRewardX2);
    // Comes last because it needs the captions of both buttons, which stand side by side and share
    // one text size.
    ui::Text::ShareSize({&Pieces::Caption(*window._claimButton), &window._x2Reward->Caption()});
    return window;
}

void TaskRewardWindow::OnEnable() {
    _headerText->SetText(Localize("Task_Reward_Header"));
    _yourRewardtext->SetText(Localize("Task_Reward_Reward"));
    _rewardBurnText->SetText(Localize("Task_Reward_Burn"));
    Listen(_claimButton->OnClick, &TaskRewardWindow::OnClaimButtonClicked);
    // Heard while the window is hidden, as this is what opens it.
    Listen(events::TaskPanel::OnClaimButtonClick, &TaskRewardWindow::OnTaskClaimButtonClick);
}

void TaskRewardWindow::OnTaskClaimButtonClick() {
    // Filled before it is shown, so that the fade never reveals the texts of an earlier boost.
    Initialize();
    Show();
}

void TaskRewardWindow::Initialize() {
    const TaskRewardData& reward = SaveSystem::Data().Tasks.Reward;
    // The timer is kept in seconds and shown in minutes: 900 reads as 15. This is the plain
    // length, before any doubling.
    _rewardText->SetText(fmt::format("{} {} {} {}", TaskPanel::RewardCaption(reward),
                                     Localize("Task_Reward_For"), reward.RewardTimer / 60,
                                     Localize("Task_Reward_Min")));
    // The doubled claim is heard by the task system, which lives with the scene, as does this.
    Ref<TaskRewardWindow> self = *this;
    // The button may still be active from an earlier opening, so it is reset before it gets a new
    // callback.
    _x2Reward->Deactivate();
    _x2Reward->TryToActivate([self] {
        raised::OnClaimButtonClick.Raise(2);
        SoundSystem::PlaySound(ProgressionSounds::Get().Claim);
        // The window may be gone by the time the callback runs, so it is checked before hiding.
        // The claim and the sound above don't need it and go ahead regardless.
        if (self) {
            self->Hide();
        }
    });
}

void TaskRewardWindow::OnClaimButtonClicked() {
    // Ignores a click that arrives once the window has begun to close, which would otherwise ask
    // for another interstitial.
    if (!_isOpen) {
        return;
    }
    // Raised ahead of the interstitial, so the boost is already granted whatever the ad does.
    raised::OnClaimButtonClick.Raise(1);
    PressFeedback(*this, *_claimButton, 0.1f, TapticTypes::Click);
    SoundSystem::PlaySound(ProgressionSounds::Get().Claim);
    Hide();
    // The rating request is made only if the call for an interstitial returns false, so one
    // closing doesn't bring both.
    if (!AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnCloseTaskRewardWindow)) {
        PlayStoreServicesHandler::CallRateUs();
    }
}

void TaskRewardWindow::ShowUI() {
    _isOpen = true;
    // Input is accepted from the start of the fade, so a quick player needn't wait for it to end.
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void TaskRewardWindow::HideUI() {
    // Closed for claims at once, while the card is still fading for `FadeTime`; the doubled offer
    // is withdrawn along with it.
    _isOpen = false;
    _x2Reward->Deactivate();
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
}
