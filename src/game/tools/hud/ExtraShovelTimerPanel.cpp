/*
 * Shows a countdown driven wholly by two events: the status event shows or hides the group, and
 * the timer event rewrites the text. No time is counted here, so the display is as fresh as the
 * last event.
 */
#include "game/tools/hud/ExtraShovelTimerPanel.h"

#include "game/common/GlobalFunctions.h"
#include "game/events/Monetization.h"
#include "game/widgets/Pieces.h"

void ExtraShovelTimerPanel::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("ExtraShovelTimerPanel._canvasGroup",
                                     ui::At(ui::Anchor::Top, {200, -150}, {190, 56}));
    // Hidden until the status event reports a running boost. A timer event alone changes the text
    // and leaves the group unseen.
    group.SetAlpha(0);
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    Pieces::Icon(group, ui::At(ui::Anchor::Left, {-18, 2}, Vec2(80)), "shovel_1");
    auto& panel = group.Attach<ExtraShovelTimerPanel>();
    panel._canvasGroup = group;
    panel._rewardedTimerText =
        group.Put<ui::Text>("ExtraShovelTimerPanel._rewardedTimerText",
                            ui::At(ui::Anchor::Right, {-16, 3}, {112, 40}), Theme::Ink.Sized(32));
}

void ExtraShovelTimerPanel::OnEnable() {
    Listen(events::AdsSystem::OnChangeExtraShovelStatus,
           [this](bool running) { _canvasGroup->SetAlpha(running ? 1.0f : 0.0f); });
    Listen(events::AdsSystem::OnChangeExtraShovelTimer, &ExtraShovelTimerPanel::ShowTime);
}

void ExtraShovelTimerPanel::ShowTime(int seconds) {
    _rewardedTimerText->SetText(GlobalFunctions::GetFormattedTimeStringMMSS(seconds));
}
