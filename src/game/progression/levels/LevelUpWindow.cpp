/*
 * Builds and runs the pop-up that presents a level's reward and raises the claim for it. A click
 * on the level panel delivers the reward and level, which are stored, drawn and then shown.
 * Claiming sends the stored reward, doubled first if the rewarded button was used, and hides the
 * window. The open flag, set in ShowUI and cleared in HideUI, decides whether a claim is accepted.
 */
#include "game/progression/levels/LevelUpWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/GoodData.h"
#include "game/common/Amounts.h"
#include "game/events/Progression.h"
#include "game/progression/ProgressionSounds.h"
#include "game/widgets/Pieces.h"

namespace raised = events::LevelUpWindow;

LevelUpWindow& LevelUpWindow::Build(ui::Node& canvas) {
    using namespace ui::Anchor;
    auto& group = canvas.Put<ui::Group>("LevelUpWindow._canvasGroup", ui::Fill());
    group.SetPresent(false);
    Pieces::Backdrop(group, Theme::Flat(Colors::Black.WithAlpha(0.45f), 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({860, 660}), Theme::Card);
    card.KeepsClear = true;
    auto& window = group.Attach<LevelUpWindow>();
    Pieces::Pictogram(card, ui::At(Top, {-250, -30}, Vec2(70)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    Pieces::Pictogram(card, ui::At(Top, {250, -30}, Vec2(70)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    window._headerText = card.Put<ui::Text>("LevelUpWindow._headerText",
                                            ui::At(Top, {0, -30}, {400, 76}), Theme::Ink.Sized(60));
    window._levelUpText = card.Put<ui::Text>(
        "LevelUpWindow._levelUpText", ui::At(Top, {0, -110}, {760, 50}), Theme::Ink.Sized(38));
    window._rewardHeaderText =
        card.Put<ui::Text>("LevelUpWindow._rewardHeaderText", ui::At(Top, {0, -172}, {760, 40}),
                           Theme::Ink.Sized(30).Tinted(Theme::Brown.WithAlpha(0.75f)),
                           Localize("LevelUp_RewardHeader"));
    auto& slot = card.Put<ui::Panel>("", ui::At(Top, {0, -222}, {360, 170}),
                                     ui::PanelStyle{.Face = Theme::Sand, .Radius = 30});
    // The optional is empty until here, and Initialize dereferences it without a test, so Build
    // has to construct the picture.
    window._rewardIcon.emplace(slot, ui::At(Left, {24, 0}, Vec2(130)));
    window._rewardText = slot.Put<ui::Text>(
        "LevelUpWindow._rewardText", ui::At(Right, {-20, 0}, {180, 90}), Theme::Ink.Sized(52));
    window._skillPointText = card.Put<ui::Text>(
        "LevelUpWindow._skillPointText", ui::At(Top, {0, -404}, {760, 44}),
        Theme::Ink.Sized(34).Tinted(Theme::Green), Localize("LevelUp_SkillPoint"));
    window._claimButton = Pieces::TextButton(card, "LevelUpWindow._claimButton",
                                             ui::At(Bottom, {-190, 44}, {320, 110}), Theme::Green,
                                             Localize("LevelUp_Claim"));
    window._x2Reward = RewardedButtonPanel::Build(card, "LevelUpWindow._x2Reward",
                                                  ui::At(Bottom, {190, 44}, {340, 110}),
                                                  RewardedPlacementTypes::LevelUpRewardX2);
    // The two buttons stand side by side, so their captions share one text size even when one
    // translation is longer.
    ui::Text::ShareSize({&Pieces::Caption(*window._claimButton), &window._x2Reward->Caption()});
    return window;
}

void LevelUpWindow::OnEnable() {
    _headerText->SetText(Localize("LevelUp_Header"));
    Listen(_claimButton->OnClick, &LevelUpWindow::OnClaimButtonClicked);
    Listen(events::PlayerLevelPanel::OnLevelUpClick, &LevelUpWindow::OnLevelUpButtonClick);
}

void LevelUpWindow::OnLevelUpButtonClick(const PlayerLevelReward& reward, int level) {
    // A copy, so that doubling it later leaves the sender's reward as it was. It must be stored
    // before Initialize, which draws from the members.
    _reward = reward;
    _level = level;
    Initialize();
    Show();
}

std::string LevelUpWindow::RewardCaption(const PlayerLevelReward& reward) {
    if (!reward.HasAmount()) {
        return Localize("LevelUp_Reward_FullRecovery");
    }
    // Only soft currency takes the money format; 3 gems or 3 lamps both read as "x3".
    return reward.Type == PlayerLevelRewardTypes::SoftCurrency ? Amounts::Money(reward.Amount)
                                                               : fmt::format("x{}", reward.Amount);
}

// Draws the stored reward and offers to double it where there is an amount. Levels count from 0
// but are shown from 1, so claiming at _level 4, shown as 5, announces 4 + 2 = 6.
void LevelUpWindow::Initialize() {
    // The level the panel shows once this one is claimed.
    _levelUpText->SetText(fmt::format("{} {}", Localize("LevelUp_YouGot"), _level + 2));
    _rewardText->SetText(RewardCaption(_reward));
    // Withdrawn first, because the energy case returns early and would otherwise keep an offer
    // made for an earlier reward.
    _x2Reward->Deactivate();
    using enum PlayerLevelRewardTypes;
    switch (_reward.Type) {
        case RestoreEnergy:
            _rewardIcon->ShowModel("icon_energy");
            // Full energy has no amount to double, so this returns instead of going on to the
            // offer below.
            return;
        case SoftCurrency:
            _rewardIcon->ShowModel("money_2");
            break;
        case HardCurrency:
            _rewardIcon->ShowModel("gems_2");
            break;
        case ChestKey:
            _rewardIcon->ShowKey(_reward.Rarity);
            break;
        default:
            // Lamps, bombs and soda end up here. Good() can return null, and this dereference
            // relies on the level settings having required a matching shop good.
            _rewardIcon->ShowModel(*_reward.Good()->Icon);
            break;
    }
    // The callback runs later, so it tests the reference before using the window.
    Ref<LevelUpWindow> self = *this;
    _x2Reward->TryToActivate([self] {
        if (self) {
            self->UpgradeReward();
        }
    });
}

void LevelUpWindow::UpgradeReward() {
    // The doubling comes before the claim because the claim event carries _reward: 50 gems go out
    // as 100.
    _reward.Amount *= 2;
    _rewardText->SetText(RewardCaption(_reward));
    OnClaimButtonClicked();
}

void LevelUpWindow::OnClaimButtonClicked() {
    // Once HideUI has cleared the flag, a late press or a late ad callback cannot raise the claim
    // a second time.
    if (!_isOpen) {
        return;
    }
    // PlayerLevelSystem grants the reward passed here as it stands, so it must already hold the
    // final amount.
    raised::OnClaimButtonClick.Raise(_reward);
    PressFeedback(*this, *_claimButton, 0.1f, TapticTypes::Click);
    SoundSystem::PlaySound(ProgressionSounds::Get().Claim);
    Hide();
}

void LevelUpWindow::ShowUI() {
    _isOpen = true;
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void LevelUpWindow::HideUI() {
    _isOpen = false;
    _x2Reward->Deactivate();
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
}
