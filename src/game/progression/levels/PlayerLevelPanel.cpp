/*
 * Builds the level display on the HUD and keeps it in step with events from the level system.
 * Experience moves two fills; when a level-up is offered, a button takes the place of the bar, and
 * a click on it passes on the stored reward and level. The bar comes back when the skill point is
 * added or the top level is reached. Apart from that, the tutorial, mini-games and the currency
 * shop show or hide the whole group.
 */
#include "game/progression/levels/PlayerLevelPanel.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/bases/Factors.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/ProgressionSounds.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 PanelSize{440, 84};
constexpr float BadgeSize = 84;

// The face blends from the colour lightened by a fifth into the plain colour at the bottom.
ui::PanelStyle Badge(Color color) {
    return {.Face = Lerp(color, Colors::White, 0.2f),
            .FaceBottom = color,
            .Radius = Theme::Round,
            .Border = 5,
            .BorderColor = Theme::Brown,
            .Shadow = 8};
}

}  // namespace

void PlayerLevelPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group =
        hud.Put<ui::Group>("PlayerLevelPanel._canvasGroup", ui::At(TopLeft, {24, -124}, PanelSize));
    auto& panel = group.Attach<PlayerLevelPanel>();
    panel._canvasGroup = group;
    panel._taskBoostEffect = group.Put<ui::Panel>(
        "PlayerLevelPanel._taskBoostEffect",
        ui::At(Left, {BadgeSize / 2, 0}, {PanelSize.x - BadgeSize / 2 + 8, 60}),
        Theme::Glossy(Theme::Blue));
    panel._taskBoostEffect->Attach<Animator>("throb");
    panel._taskBoostEffect->SetActive(false);

    // Starts at 84 - 14 = 70 and is 440 - 168 + 40 = 312 wide, so it ends at 382. Both ends tuck
    // under the badges, as the left one reaches to 84 and the right one starts at 376.
    auto& bars =
        group.Put("PlayerLevelPanel._fillerPanel",
                  ui::At(Left, {BadgeSize - 14, 0}, {PanelSize.x - 2 * BadgeSize + 40, 48}));
    panel._fillerPanel = bars;
    panel._fillerSlow = Pieces::Bar(bars, "PlayerLevelPanel._fillerSlow", Theme::Yellow);
    // Both fills are yellow, so half transparency is what tells the trailing one apart.
    panel._fillerSlow->SetTint(Colors::White.WithAlpha(0.5f));
    panel._fillerFast = bars.Put<ui::Panel>("PlayerLevelPanel._fillerFast", ui::Fill(10),
                                            Theme::Glossy(Theme::Yellow));
    panel._nextLevelText = bars.Put<ui::Text>("PlayerLevelPanel._nextLevelText", ui::Fill({16, 4}),
                                              Theme::Outlined.Sized(28));

    auto& badge =
        group.Put<ui::Panel>("", ui::At(Left, {0, 0}, Vec2(BadgeSize)), Badge(Theme::Green));
    panel._currentLevelText =
        badge.Put<ui::Text>("PlayerLevelPanel._currentLevelText", ui::Fill({12, 18}, {0, 2}),
                            Theme::Outlined.Sized(40));
    auto& next = group.Put<ui::Panel>("", ui::At(Right, {0, 0}, Vec2(64)), Badge(Theme::Sand));
    panel._nextLevelBadge = next;
    panel._nextLevelNumberText = next.Put<ui::Text>(
        "PlayerLevelPanel._nextLevelNumberText", ui::Fill({8, 14}, {0, 1}), Theme::Ink.Sized(30));

    panel._levelUpButton = Pieces::TextButton(group, "PlayerLevelPanel._levelUpButton",
                                              ui::At(Left, {BadgeSize - 6, 0}, {300, 96}),
                                              Theme::Green, Localize("LevelSystem_LevelUpButton"));
    panel._levelUpButton->Attach<Animator>("throb");
    panel._levelUpButton->SetActive(false);
    // Stays hidden until a loaded save or the end of the tutorial calls Show().
    group.SetPresent(false);
}

void PlayerLevelPanel::OnEnable() {
    Listen(_levelUpButton->OnClick, &PlayerLevelPanel::OnLevelUpButtonClick);
    ListenToLevels();
    ListenToStations();
    // A factor of 1 means no boost, so the effect shows for any other value.
    FollowTaskBoost(*this, TaskRewardTypes::Experience,
                    [this](float factor) { _taskBoostEffect->SetActive(factor != 1); });
}

void PlayerLevelPanel::ListenToLevels() {
    namespace levels = events::PlayerLevelSystem;
    Listen(levels::OnUpdateLevel, &PlayerLevelPanel::OnUpdateLevelText);
    Listen(levels::OnUpdateExp, &PlayerLevelPanel::OnUpdateExp);
    Listen(levels::OnLevelUp, &PlayerLevelPanel::OnLevelUp);
    Listen(levels::OnAddSkillPoint, &PlayerLevelPanel::OnAddSkillPoint);
    Listen(levels::OnReachMaxLevel, &PlayerLevelPanel::SetOnMaxLevelState);
    Listen(events::SaveSystem::OnFinishLoading, &PlayerLevelPanel::OnLoadSave);
    Listen(events::Tutorial::OnFinishTutorial, [this] {
        // Cleared so that later gains animate and leaving a mini-game may show the panel again.
        _isTutorial = false;
        Show();
    });
}

void PlayerLevelPanel::ListenToStations() {
    Listen(events::MiniGame::OnStartMiniGame, [this] { Hide(); });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        // Goes by the tutorial alone and, unlike the shop below, does not recall whether the panel
        // was open before.
        if (!TutorialStatus::IsRunning() && !_isTutorial) {
            Show();
        }
    });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] {
        // Must be read before Hide() clears _isOpen; otherwise leaving the shop would never bring
        // the panel back.
        _wasOpen = _isOpen;
        Hide();
    });
    Listen(events::CurrencyShop::OnExitCurrencyShop, [this] {
        if (_wasOpen) {
            Show();
        }
    });
}

void PlayerLevelPanel::OnLoadSave(SaveData& data) {
    _isTutorial = !data.Tutorial.IsCompleted;
    if (_isTutorial) {
        Hide();
        return;
    }
    Show();
    // At the top level the level system reports no experience on loading, so the panel has to fill
    // its own bar.
    if (data.PlayerLevel.IsMaxLevel()) {
        SetOnMaxLevelState();
    }
}

void PlayerLevelPanel::Show() {
    _canvasGroup->SetPresent(true);
    _isOpen = true;
}

void PlayerLevelPanel::Hide() {
    _canvasGroup->SetPresent(false);
    _isOpen = false;
}

void PlayerLevelPanel::OnUpdateLevelText(int level) {
    // A claim that reaches the top raises OnUpdateLevel after OnReachMaxLevel, and the numbers
    // below would overwrite the final state.
    if (_isMaxLevel) {
        return;
    }
    // Levels count from 0 and are shown from 1: level 4 reads 5, with 6 as the next.
    _currentLevelText->SetText(std::to_string(level + 1));
    _nextLevelNumberText->SetText(std::to_string(level + 2));
}

// A gain shows as a quick bar with a slow one trailing it.
void PlayerLevelPanel::OnUpdateExp(float exp, float required) {
    // 30 of 120 fills 0.25. Experience beyond the requirement stops at a full bar, and a
    // requirement of 0 gives an empty one instead of a division by zero.
    const float share = Clamp01(required > 0 ? exp / required : 0);
    // Rounded down, so 119.7 of 120 reads 119/120 and does not look complete too soon.
    _nextLevelText->SetText(
        fmt::format("{}/{}", static_cast<int>(std::floor(exp)), static_cast<int>(required)));
    // Stops fills still running from the last gain, which would compete with the new share.
    Tween::Kill(*_fillerFast);
    Tween::Kill(*_fillerSlow);
    if (_isTutorial) {
        _fillerFast->SetFillAmount(share);
        _fillerSlow->SetFillAmount(share);
        return;
    }
    Tween::Fill(*this, *_fillerFast, share, FastFill);
    Tween::Fill(*this, *_fillerSlow, share, SlowFill);
}

void PlayerLevelPanel::OnLevelUp(const PlayerLevelReward& reward, int level) {
    _reward = reward;
    _level = level;
    _fillerPanel->SetActive(false);
    _nextLevelBadge->SetActive(false);
    // While the offer waits, each further gain of experience raises it again; the sound plays only
    // when the button first appears.
    if (!_levelUpButton->IsActive()) {
        SoundSystem::PlaySound(ProgressionSounds::Get().LevelUp);
    }
    _levelUpButton->SetActive(true);
}

void PlayerLevelPanel::OnLevelUpButtonClick() {
    _levelUpButton->SetActive(false);
    ClickFeedback(TapticTypes::Click);
    // The level system holds back new offers from this event until the skill level is updated. The
    // bar stays hidden until OnAddSkillPoint.
    events::PlayerLevelPanel::OnLevelUpClick.Raise(_reward, _level);
}

// Raised last in a claim, when the texts already hold the new level. The next-level badge stays
// away if that claim reached the top.
void PlayerLevelPanel::OnAddSkillPoint() {
    _fillerPanel->SetActive(true);
    _nextLevelBadge->SetActive(!_isMaxLevel);
}

void PlayerLevelPanel::SetOnMaxLevelState() {
    _isMaxLevel = true;
    // A fill still running would pull the bar away from full after it is set below.
    Tween::Kill(*_fillerFast);
    Tween::Kill(*_fillerSlow);
    _fillerFast->SetFillAmount(1);
    _fillerSlow->SetFillAmount(1);
    _levelUpButton->SetActive(false);
    _fillerPanel->SetActive(true);
    _nextLevelBadge->SetActive(false);
    _currentLevelText->SetText(std::to_string(GlobalConstants::MaxPlayerLevel));
    _nextLevelText->SetText(Localize("LevelSystem_LevelMax"));
    _nextLevelNumberText->SetText("");
}
