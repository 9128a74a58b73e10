/*
 * Builds the HUD card of the daily tasks and switches it between three faces: the active task, the
 * claim button and the running boost. It decides nothing about the tasks themselves; events from
 * the task system choose the face and fill in its texts. Whether the card is seen is settled apart
 * from that, in Show(), from the face given, the boost having run out and the number of stations
 * open over it. So a face can change while the card is hidden and be right when it returns.
 */
#include "game/progression/tasks/TaskPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/common/Amounts.h"
#include "game/common/GlobalConstants.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/progression/tasks/TaskSettings.h"
#include "game/records/DailyRecords.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 PanelSize{HudColumn::Width, 168};
constexpr float Padding = 22;
const ui::PanelStyle PanelFace{
    .Face = Theme::Cream, .Radius = 30, .Border = 5, .BorderColor = Theme::Brown, .Lip = 8};

// The shortest form of a count: 12, or 12.5 for a part.
std::string Shortest(float value) {
    return fmt::format("{}", value);
}

}  // namespace

void TaskPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group = hud.Put<ui::Group>("TaskPanel._canvasGroup",
                                     ui::At(TopLeft, {HudColumn::Left, -222}, PanelSize));
    group.Put<ui::Panel>("", ui::Fill(), PanelFace);
    // OnEnable() listens to `_claimButton`, so the references below have to be filled before it
    // runs.
    auto& panel = group.Attach<TaskPanel>();
    panel._canvasGroup = group;
    const float inner = PanelSize.x - 2 * Padding;
    panel._taskHeaderText = group.Put<ui::Text>(
        "TaskPanel._taskHeaderText", ui::At(TopLeft, {Padding, -10}, {inner, 40}),
        Theme::Ink.Sized(28).Aligned(Align::Left).Tinted(Theme::Brown.WithAlpha(0.75f)));

    // This container and the reward's fill the same area of the group, one over the other, so just
    // one of them may be active at a time.
    auto& tasks = group.Put("TaskPanel._taskContainer", ui::Fill());
    panel._taskContainer = tasks;
    // The 50 taken off the width leaves room for the tick, 46 wide, at the right edge.
    panel._activeTaskText = tasks.Put<ui::Text>("TaskPanel._activeTaskText",
                                                ui::At(TopLeft, {Padding, -50}, {inner - 50, 50}),
                                                Theme::Ink.Sized(34).Aligned(Align::Left));
    panel._doneMark = Pieces::Pictogram(tasks, ui::At(TopRight, {-Padding, -52}, Vec2(46)),
                                        Glyph::Check, Theme::Outlined.Tinted(Theme::Green));
    auto& bar = tasks.Put("", ui::At(Bottom, {0, 16}, {inner, 52}));
    panel._filler = Pieces::Bar(bar, "TaskPanel._filler", Theme::Green);
    panel._counter = bar.Put<ui::Text>("TaskPanel._counter", ui::Fill({18, 6}, {0, 1}),
                                       Theme::Outlined.Sized(30));

    panel._claimButton =
        Pieces::TextButton(group, "TaskPanel._claimButton", ui::At(Bottom, {0, 18}, {400, 100}),
                           Theme::Green, Localize("Task_ClaimButton"));

    auto& reward = group.Put("TaskPanel._rewardPanel", ui::Fill());
    panel._rewardPanel = reward;
    Pieces::Pictogram(reward, ui::At(Left, {Padding, -18}, Vec2(52)), Glyph::Up,
                      Theme::Outlined.Tinted(Theme::Green));
    panel._rewardText = reward.Put<ui::Text>(
        "TaskPanel._rewardText", ui::At(Left, {Padding + 66, -18}, {inner - 66 - 140, 56}),
        Theme::Ink.Sized(34).Aligned(Align::Left));
    auto& clock = reward.Put<ui::Panel>("", ui::At(Right, {-Padding, -18}, {132, 56}),
                                        Theme::Flat(Theme::Brown));
    panel._rewardTimerText = clock.Put<ui::Text>("TaskPanel._rewardTimerText", ui::Fill({8, 4}),
                                                 Theme::Outlined.Tinted(Theme::Yellow).Sized(32));
    // Hidden directly and not through Hide(), so the counter stays at 0 and the first task can
    // bring the card up.
    group.SetPresent(false);
}

void TaskPanel::OnEnable() {
    _meterPostfix = Localize("Pointer_Meter");
    // The press only announces the wish to claim. The claim face stays until OnRewardReceived()
    // replaces it, so closing the reward window without claiming loses nothing here.
    Listen(_claimButton->OnClick, [this] {
        PressFeedback(*this, *_claimButton, 0.1f, TapticTypes::Click);
        events::TaskPanel::OnClaimButtonClick.Raise();
    });
    ListenToTasks();
    ListenToStations();
}

void TaskPanel::ListenToTasks() {
    namespace tasks = events::TaskSystem;
    Listen(tasks::OnSetTask, &TaskPanel::SetTask);
    Listen(events::TaskActionHandler::OnUpdateTaskData, &TaskPanel::UpdateTask);
    Listen(tasks::OnUpdateTasksCounter, &TaskPanel::OnUpdateTasksCounter);
    // The event carries the finished task, which the handler has no use for, hence the lambda that
    // drops it.
    Listen(tasks::OnCompleteTask, [this] { OnCompleteTask(); });
    Listen(tasks::OnCompleteAllTasks, &TaskPanel::OnCompleteAllTasks);
    Listen(tasks::OnRewardReceived, &TaskPanel::OnRewardReceived);
    Listen(tasks::OnUpdateRewardTimer, [this](int seconds) {
        _rewardTimerText->SetText(GlobalFunctions::GetFormattedTimeStringMMSS(seconds));
    });
    Listen(tasks::OnCompleteRewardTimer, &TaskPanel::OnRewardComplete);
}

// The rope is no station to hide from, but leaving it releases like any other.
void TaskPanel::ListenToStations() {
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames kind) {
        if (kind != MiniGames::Rope) {
            Hide();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] { Release(); });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] { Hide(); });
    Listen(events::CurrencyShop::OnExitCurrencyShop, [this] { Release(); });
}

// Picks what the card holds without making the card itself visible; the callers follow it with
// Show(), which also needs `_hasFace` set here.
void TaskPanel::ShowFace(bool task, bool claim, bool reward) {
    _hasFace = true;
    _taskContainer->SetActive(task);
    _claimButton->SetActive(claim);
    _rewardPanel->SetActive(reward);
}

// A new set comes after a boost has run out only on a new day, and then it shows again.
void TaskPanel::SetTask(const TaskData& task) {
    // Cleared before Show(), which would otherwise keep the card hidden after yesterday's boost.
    _isRewardCompleted = false;
    ShowFace(true, false, false);
    Show();
    // Undoes what OnCompleteTask() did to the text and the tick, since the same nodes serve task
    // after task.
    _activeTaskText->SetTint(Colors::White);
    _doneMark->SetActive(false);
    _activeTaskText->SetText(
        Assets::Settings<TaskListConfigSO>().GetTaskOfType(task.Type).GetCode());
    // A task restored from a save may be partly done, so the bar and the count are filled at once
    // and don't wait for the next progress.
    UpdateTask(task);
}

void TaskPanel::UpdateTask(const TaskData& task) {
    // A target of 0 leaves the bar empty instead of dividing by zero; 3 out of 12 fills it to
    // 0.25.
    _filler->SetFillAmount(task.Target > 0 ? task.Counter / task.Target : 0);
    switch (task.Type) {
        case TaskTypes::DiveMeters:
            // A counter below zero reads as 0.0, so -1 out of 30 shows as 0.0 of 30.0.
            _counter->SetText(fmt::format("{:.1f} {}/{:.1f} {}", std::max(task.Counter, 0.0f),
                                          _meterPostfix, task.Target, _meterPostfix));
            break;
        case TaskTypes::SellItemsPrice:
            _counter->SetText(Amounts::Money(std::llround(task.Counter)) + "/" +
                              Amounts::Money(std::llround(task.Target)));
            break;
        default:
            _counter->SetText(fmt::format("{}/{}", Shortest(task.Counter), Shortest(task.Target)));
            break;
    }
}

void TaskPanel::OnUpdateTasksCounter(int current, int total) {
    _taskHeaderText->SetText(fmt::format("{} ({}/{}):", Localize("Task_Header"), current, total));
}

// Struck off: greyed, with a tick; the next task replaces it shortly.
void TaskPanel::OnCompleteTask() {
    _counter->SetText("");
    _filler->SetFillAmount(1);
    _activeTaskText->SetTint(Colors::White.WithAlpha(0.55f));
    _doneMark->SetActive(true);
    // The tick was left at full size by the task before, so it has to start from zero again for
    // the tween to have anything to grow.
    _doneMark->SetLocalScale(Vec3(0));
    Tween::Scale(*this, *_doneMark, Vec3(1), 0.3f).With(Ease::OutBack);
}

void TaskPanel::OnCompleteAllTasks() {
    // After a load with the claim still waiting, the task system raises no counter event, so the
    // header is written here as full.
    OnUpdateTasksCounter(GlobalConstants::TaskAmount, GlobalConstants::TaskAmount);
    ShowFace(false, true, false);
    Show();
    // A tween still running on the button could write over the scale set next, so it is stopped
    // first.
    Tween::Kill(*_claimButton);
    _claimButton->SetLocalScale(Vec3(1));
}

std::string TaskPanel::RewardCaption(const TaskRewardData& data) {
    // A multiplier becomes the gain in percent: 1.25 gives 0.25, then 25. Rounding hides float
    // error, as 1.1 less 1 isn't exactly 0.1. The type's name ends the localization key, so each
    // type of boost needs a text under its own name.
    return fmt::format("{} +{}%", Localize("Task_Reward_" + std::string(NameOf(data.Type))),
                       RoundToInt((data.Value - 1) * 100.0));
}

void TaskPanel::OnRewardReceived(const TaskRewardData& data) {
    ShowFace(false, false, true);
    Show();
    _taskHeaderText->SetText(Localize("Task_BoostHeader"));
    _rewardText->SetText(RewardCaption(data));
    // Gives the clock its starting value; the countdown's updates overwrite it from then on.
    _rewardTimerText->SetText(GlobalFunctions::GetFormattedTimeStringMMSS(data.RewardTimer));
}

void TaskPanel::OnRewardComplete() {
    // The flag has to outlast this hide: without it, leaving the next station would call Show()
    // and bring back a finished boost.
    _isRewardCompleted = true;
    _canvasGroup->SetPresent(false);
}

// Nothing shows before the first task, as during the tutorial, nor over a station.
void TaskPanel::Show() {
    _canvasGroup->SetPresent(_hasFace && !_isRewardCompleted && _hideCallCounter == 0);
}

void TaskPanel::Hide() {
    // Counted even when the card is already hidden, so that visits nest: a shop opened inside a
    // station makes 2, leaving the shop makes 1, and only leaving the station lets the card
    // return.
    _canvasGroup->SetPresent(false);
    ++_hideCallCounter;
}

// The hide of its creation is not counted, so one station's visit is undone by its exit.
void TaskPanel::Release() {
    // Leaving the rope releases without a hide before it; the floor of 0 keeps that from going
    // negative, which would block Show() as surely as an open station.
    _hideCallCounter = std::max(_hideCallCounter - 1, 0);
    Show();
}
