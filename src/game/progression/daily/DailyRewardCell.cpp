/*
 * Builds and fills one square of the daily reward calendar: a button carrying a day label, a
 * picture and an amount, with a tick over it once claimed. Build makes the nodes and stores them
 * in the component; Initialize then fills them and can be called again with other data. A press
 * raises an event with the day index that Initialize stored, and the window answers it with a
 * description. ShowPicture is static because the window uses the same mapping for the reward on
 * its claim panel.
 */
#include "game/progression/daily/DailyRewardCell.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/GoodData.h"
#include "game/common/Amounts.h"
#include "game/events/Progression.h"
#include "game/widgets/Pieces.h"

namespace {

// The upper colour is a quarter of the way to white, so one base colour gives the whole gradient.
ui::PanelStyle Face(Color color, Color border) {
    return {.Face = Lerp(color, Colors::White, 0.25f),
            .FaceBottom = color,
            .Radius = 26,
            .Border = 6,
            .BorderColor = border,
            .Lip = 8,
            .Shadow = 8};
}

}  // namespace

DailyRewardCell& DailyRewardCell::Build(ui::Node& parent, const ui::Placement& place) {
    using namespace ui::Anchor;
    auto& button =
        parent.Put<ui::Button>("DailyRewardCell._button", place, Face(Theme::Sand, Theme::Brown));
    auto& cell = button.Attach<DailyRewardCell>();
    cell._button = button;
    const float side = place.Size.y;
    cell._day = button.Put<ui::Text>("DailyRewardCell._day", ui::At(Top, {0, -6}, {side - 16, 34}),
                                     Theme::Ink.Sized(26));
    cell._icon.emplace(button, ui::Centered(Vec2(side * 0.5f), {0, -2}));
    cell._amount =
        button.Put<ui::Text>("DailyRewardCell._amount", ui::At(Bottom, {0, 10}, {side - 16, 34}),
                             Theme::Outlined.Sized(28));
    auto& past = button.Put<ui::Panel>("DailyRewardCell._pastState", ui::Fill(6),
                                       Theme::Flat(Theme::Brown.WithAlpha(0.45f), 22));
    Pieces::Pictogram(past, ui::Centered(Vec2(side * 0.45f)), Glyph::Check,
                      Theme::Outlined.Tinted(Theme::Green));
    cell._pastState = past;
    return cell;
}

void DailyRewardCell::OnEnable() {
    Listen(_button->OnClick, [this] {
        events::DailyRewardCell::OnClickDailyRewardCell.Raise(_number);
        PressFeedback(*this, *_button, 0.05f);
    });
}

void DailyRewardCell::ShowPicture(RewardPicture& picture, const DailyReward& reward) {
    using enum DailyRewardTypes;
    switch (reward.Type) {
        case SoftCurrency:
            picture.ShowModel("money_2");
            break;
        case HardCurrency:
            picture.ShowModel("gems_2");
            break;
        case Coupon:
            picture.ShowModel("icon_coupon");
            break;
        case LevelUp:
            picture.ShowModel("icon_level");
            break;
        case Key:
            picture.ShowKey(reward.Rarity);
            break;
        default:
            // What remains are the types that give a good. Good() can be dereferenced because the
            // calendar's check on reading refuses such a day without one.
            picture.ShowModel(*reward.Good()->Icon);
            break;
    }
}

void DailyRewardCell::Initialize(const DailyReward& reward, DailyRewardStatus status, int number) {
    _number = number;
    ShowPicture(*_icon, reward);
    _amount->SetActive(reward.HasCount());
    _amount->SetText(reward.Type == DailyRewardTypes::SoftCurrency
                         ? Amounts::Money(reward.Count)
                         : fmt::format("x{}", reward.Count));
    // Days are indexed from zero but shown from one: index 0 is labelled as day 1.
    _day->SetText(fmt::format(fmt::runtime(Localize("DailyReward_Day")), number + 1));
    _pastState->SetActive(status == DailyRewardStatus::Claimed);
    const bool isToday = status == DailyRewardStatus::Active;
    // Both looks are set in full on every call, so a cell that was today's goes back to sand. The
    // border comes second because assigning the style resets it to 6.
    _button->Style = isToday ? Face(Theme::Yellow, Theme::Green) : Face(Theme::Sand, Theme::Brown);
    _button->Style.Border = isToday ? 9 : 6;
}
