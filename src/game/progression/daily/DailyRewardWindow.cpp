/*
 * Shows the calendar of daily rewards, with today's reward and its claim button below the grid.
 * Build lays everything out once, hidden; the system's open event then fills the cells from the
 * settings and the daily record and shows the window. Pressing a cell moves one shared info panel
 * next to it and fades it in and out. Claiming closes the window and raises an event, and the
 * system that listens does the granting. The active day number is copied at each opening and
 * serves until the next.
 */
#include "game/progression/daily/DailyRewardWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/GoodData.h"
#include "game/common/Amounts.h"
#include "game/events/Progression.h"
#include "game/progression/ProgressionSounds.h"
#include "game/records/DailyRecords.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 CardSize{1240, 800};
constexpr float CellSide = 150;
constexpr float CellGap = 14;
constexpr Vec2 InfoSize{420, 110};

// The key joins type and part: Coupon with "Desc" looks up DailyReward_Type_Coupon_Desc, so a new
// reward type needs its own texts.
std::string TypeText(const DailyReward& reward, const char* part) {
    return Localize(fmt::format("DailyReward_Type_{}_{}", ::NameOf(reward.Type), part));
}

}  // namespace

DailyRewardWindow& DailyRewardWindow::Build(ui::Node& canvas) {
    using namespace ui::Anchor;
    auto& group = canvas.Put<ui::Group>("DailyRewardWindow._canvasGroup", ui::Fill());
    group.SetPresent(false);
    Pieces::Backdrop(group, Theme::Flat(Colors::Black.WithAlpha(0.45f), 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered(CardSize), Theme::Card);
    card.KeepsClear = true;
    auto& window = group.Attach<DailyRewardWindow>();
    window._header = card.Put<ui::Text>("DailyRewardWindow._header",
                                        ui::At(Top, {0, -22}, {700, 72}), Theme::Ink.Sized(58));
    // There is one gap fewer than there are columns: 3 columns would take 3 * 150 + 2 * 14 = 478.
    const float gridWidth = Columns * CellSide + (Columns - 1) * CellGap;
    for (int i = 0; i < Columns * Rows; ++i) {
        // The remainder gives the column and the whole quotient the row. Neighbouring cells are
        // 150 + 14 = 164 apart, and rows go down from -104 because y grows upwards.
        const Vec2 at{-gridWidth / 2 + CellSide / 2 + (i % Columns) * (CellSide + CellGap),
                      -104 - (i / Columns) * (CellSide + CellGap)};
        window._cells[i] = DailyRewardCell::Build(card, ui::At(Top, at, Vec2(CellSide)));
    }

    auto& today = card.Put<ui::Panel>("", ui::At(BottomLeft, {40, 30}, {700, 130}),
                                      ui::PanelStyle{.Face = Theme::Sand, .Radius = 30});
    window._claimIcon.emplace(today, ui::At(Left, {20, 0}, Vec2(104)));
    window._claimHeader = today.Put<ui::Text>(
        "DailyRewardWindow._claimHeader", ui::At(TopLeft, {140, -12}, {540, 40}),
        Theme::Ink.Sized(28).Aligned(Align::Left).Tinted(Theme::Brown.WithAlpha(0.75f)));
    window._claimName = today.Put<ui::Text>("DailyRewardWindow._claimName",
                                            ui::At(BottomLeft, {140, 14}, {540, 60}),
                                            Theme::Ink.Sized(40).Aligned(Align::Left));
    window._claimButton = Pieces::TextButton(card, "DailyRewardWindow._claimButton",
                                             ui::At(BottomRight, {-40, 40}, {380, 110}),
                                             Theme::Green, Localize("DailyReward_Claim"));

    // Anchored to the card's top like the cells, so a cell's offset can be used for the panel
    // without conversion.
    auto& info = card.Put<ui::Group>("DailyRewardWindow._infoPanelCanvasGroup",
                                     ui::At(Top, {0, 0}, InfoSize));
    info.SetPresent(false);
    info.Put<ui::Panel>("", ui::Fill(), Theme::Flat(Theme::Brown, 24));
    window._infoPanelCanvasGroup = info;
    window._infoPanelText = info.Put<ui::Text>("DailyRewardWindow._infoPanelText",
                                               ui::Fill({20, 12}), Theme::Outlined.Sized(28));
    return window;
}

void DailyRewardWindow::OnEnable() {
    _header->SetText(Localize("DailyReward_Header"));
    _claimHeader->SetText(Localize("DailyReward_Today"));
    Listen(_claimButton->OnClick, &DailyRewardWindow::OnClaimDailyRewardClicked);
    Listen(events::DailyRewardSystem::OnCallToOpenDailyRewardWindow,
           &DailyRewardWindow::OnCallToOpenDailyRewardWindow);
    Listen(events::DailyRewardCell::OnClickDailyRewardCell,
           &DailyRewardWindow::OnClickDailyRewardCell);
}

// Cells beyond the calendar's last day stay hidden.
void DailyRewardWindow::OnCallToOpenDailyRewardWindow(const DailyRewardSaveData& data) {
    const auto& days = Assets::Settings<DailyRewardConfigSO>();
    _activeDayNumber = data.ActiveDayNumber;
    for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
        DailyRewardCell& cell = *_cells[i];
        const bool hasDay = days.HasRewardForDay(i);
        cell.Owner().SetActive(hasDay);
        if (hasDay) {
            // With active day 2, cells 0 and 1 are claimed, 2 is today's and later ones are still
            // to come.
            const DailyRewardStatus status = i < _activeDayNumber    ? DailyRewardStatus::Claimed
                                             : i == _activeDayNumber ? DailyRewardStatus::Active
                                                                     : DailyRewardStatus::Future;
            cell.Initialize(days.GetReward(i), status, i);
        }
    }
    InitializeActiveReward();
    // The previous claim switched the button off, so each opening has to bring it back.
    _claimButton->SetActive(true);
    Show();
}

std::string DailyRewardWindow::NameOf(const DailyReward& reward) {
    using enum DailyRewardTypes;
    switch (reward.Type) {
        case SoftCurrency:
            return TypeText(reward, "Name") + " " + Amounts::Money(reward.Count);
        case HardCurrency:
            return fmt::format("{} x{}", TypeText(reward, "Name"), reward.Count);
        case Coupon:
        case LevelUp:
        case Key:
            return TypeText(reward, "Name");
        case Lamp:
        case Bomb:
        case Soda:
            // Consumables take their name from the catalogue and show how many are given, such as
            // "x3" after the name.
            return fmt::format("{} x{}", reward.Good()->GetName(), reward.Count);
        default:
            break;
    }
    // Ropes, hats and tools get here. The calendar's check on reading guarantees the good, so it
    // is used without a null test.
    const GoodData& good = *reward.Good();
    // A tool may be a shovel or a backpack; the prefix makes the backpack recognisable.
    if (good.Category == ShopCategories::Backpacks) {
        return Localize("DailyReward_Backpack_Name") + " - " + good.GetName();
    }
    return good.GetName();
}

void DailyRewardWindow::InitializeActiveReward() {
    // GetReward clamps the day, so once the calendar has run out this shows its last reward rather
    // than reading past the end.
    const DailyReward& reward = Assets::Settings<DailyRewardConfigSO>().GetReward(_activeDayNumber);
    _claimName->SetText(NameOf(reward));
    DailyRewardCell::ShowPicture(*_claimIcon, reward);
}

// Over the cell, or under it when that would leave the card.
void DailyRewardWindow::OnClickDailyRewardCell(int number) {
    const auto& days = Assets::Settings<DailyRewardConfigSO>();
    // Without this test a number past the end would be clamped and describe the last day.
    if (!days.HasRewardForDay(number)) {
        return;
    }
    const DailyReward& reward = days.GetReward(number);
    _infoPanelText->SetText(reward.IsGood()
                                ? reward.Good()->GetName() + " " + TypeText(reward, "Desc")
                                : TypeText(reward, "Desc"));
    const Vec2 cell = static_cast<const ui::Node&>(_cells[number]->Owner()).Offset();
    const float above = cell.y + (CellSide + InfoSize.y) / 2 + 4;
    // Keeps the panel 20 units inside the card's sides: (1240 - 420) / 2 - 20 = 390, so x stays
    // between -390 and 390.
    const float x =
        std::clamp(cell.x, -(CardSize.x - InfoSize.x) / 2 + 20, (CardSize.x - InfoSize.x) / 2 - 20);
    // The panel is shifted by (150 + 110) / 2 + 4 = 134. For the first row, at -104, going up
    // would give 30, beyond the card's top, so that row has it below.
    _infoPanelCanvasGroup->SetOffset(
        {x, number < Columns ? cell.y - (CellSide + InfoSize.y) / 2 - 4 : above});
    // An earlier press may still be waiting to fade the panel out; left running, it would hide the
    // new text too soon.
    _infoSequence.Stop();
    _infoSequence = Run(ShowInfo());
}

Routine DailyRewardWindow::ShowInfo() {
    // Ends a fade still acting on the panel, which would otherwise compete with the new one over
    // the alpha.
    Tween::Kill(*_infoPanelCanvasGroup);
    _infoPanelCanvasGroup->SetAlpha(0);
    Tween::Fade(*this, *_infoPanelCanvasGroup, 1, FadeTime).OnReal();
    // The wait includes the fade-in, so the panel stays at full strength for
    // InfoPanelShowDuration. Wait and fades both use real time and keep in step whatever the
    // game's time does.
    co_await RealSeconds(FadeTime + InfoPanelShowDuration);
    Tween::Fade(*this, *_infoPanelCanvasGroup, 0, FadeTime).OnReal();
}

void DailyRewardWindow::OnClaimDailyRewardClicked() {
    // Drops a press that arrives once the window is closing, so one opening raises one claim.
    if (!_isOpen) {
        return;
    }
    _claimButton->SetActive(false);
    Hide();
    events::DailyRewardWindow::OnClaimDailyRewardClick.Raise();
    PressFeedback(*this, *_claimButton, 0.1f);
    SoundSystem::PlaySound(ProgressionSounds::Get().Claim);
}

void DailyRewardWindow::ShowUI() {
    _isOpen = true;
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void DailyRewardWindow::HideUI() {
    _isOpen = false;
    _infoPanelCanvasGroup->SetPresent(false);
    // Input is cut before the fade begins, so the window takes no presses while it is still partly
    // visible.
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
}
