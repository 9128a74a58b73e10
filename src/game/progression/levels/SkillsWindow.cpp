/*
 * Builds the skills window and lets the player stage points on skills before applying them. The
 * plus and minus handlers only move counts in _usedSkillPoints and their sum in
 * _skillPointsCounter, then redraw through UpdateUI, which adds the staged points to the saved
 * levels. The record itself changes only in OnClaimButtonClick. ShowUI drops whatever was staged,
 * so each opening starts from the record alone.
 */
#include "game/progression/levels/SkillsWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/Boosts.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 CardSize{1000, 800};
constexpr float RowHeight = 112;
constexpr float RowGap = 12;

}  // namespace

SkillsWindow& SkillsWindow::Build(ui::Node& canvas) {
    using namespace ui::Anchor;
    auto& group = canvas.Put<ui::Group>("SkillsWindow._canvasGroup", ui::Fill());
    group.SetPresent(false);
    Pieces::Backdrop(group, Theme::Flat(Colors::Black.WithAlpha(0.45f), 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered(CardSize), Theme::Card);
    card.KeepsClear = true;
    auto& window = group.Attach<SkillsWindow>();
    window._headerText = card.Put<ui::Text>("SkillsWindow._headerText",
                                            ui::At(Top, {0, -24}, {600, 72}), Theme::Ink.Sized(58));
    window._freePointsText =
        card.Put<ui::Text>("SkillsWindow._freePointsText", ui::At(Top, {0, -96}, {600, 46}),
                           Theme::Ink.Sized(34).Tinted(Theme::Green));
    // Rows step down by RowHeight + RowGap = 124, so the offsets run -152, -276, -400 and on. The
    // index must match IndexOf(type), by which the other methods look a panel up.
    for (int i = 0; i < GlobalConstants::SkillsAmount; ++i) {
        window._skillPanels[i] = SkillPanel::Build(
            card, ui::At(Top, {0, -152 - i * (RowHeight + RowGap)}, {CardSize.x - 80, RowHeight}));
    }
    window._claimButton =
        Pieces::TextButton(card, "SkillsWindow._claimButton", ui::At(Bottom, {0, 32}, {360, 110}),
                           Theme::Green, Localize("Skill_Window_ApplyButton"));
    return window;
}

void SkillsWindow::OnEnable() {
    _headerText->SetText(Localize("Skill_Window_Header"));
    for (const PlayerSkillTypes type : EnumValues<PlayerSkillTypes>()) {
        _skillPanels[IndexOf(type)]->Initialize(type);
    }
    Listen(_claimButton->OnClick, &SkillsWindow::OnClaimButtonClick);
    Listen(events::PlayerLevelSystem::OnAddSkillPoint, [this] { Show(); });
    Listen(events::SkillPanel::OnPlusButton, &SkillsWindow::OnPlusSkillButton);
    Listen(events::SkillPanel::OnMinusButton, &SkillsWindow::OnMinusSkillButton);
}

void SkillsWindow::ShowUI() {
    // The reset has to come before UpdateUI, which reads both counters to draw the bars and the
    // buttons.
    _usedSkillPoints = {};
    _skillPointsCounter = 0;
    UpdateUI(true);
    _isOpen = true;
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void SkillsWindow::HideUI() {
    // Cleared at once and not at the end of the fade, so OnClaimButtonClick turns away a click
    // while the window is still fading out.
    _isOpen = false;
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
}

// The table counts level 0 too, hence the minus one. With 6 values the last level is 5: a saved
// level 3 with 1 point staged gives 4 < 5 and takes another, with 2 staged it takes none. The size
// is cast before the subtraction, so an empty table gives -1 and not a huge unsigned number.
bool SkillsWindow::CanPlaceOn(PlayerSkillTypes type) const {
    const int lastLevel =
        static_cast<int>(Assets::Named<PlayerSkillSO>(NameOf(type)).Values.size()) - 1;
    return SaveSystem::Data().PlayerLevel.GetSkillLevel(type) + _usedSkillPoints[IndexOf(type)] <
           lastLevel;
}

void SkillsWindow::UpdateUI(bool fast) {
    const PlayerLevelSaveData& data = SaveSystem::Data().PlayerLevel;
    const bool hasPointsLeft = _skillPointsCounter < data.SkillPoints;
    for (const PlayerSkillTypes type : EnumValues<PlayerSkillTypes>()) {
        const int placed = _usedSkillPoints[IndexOf(type)];
        SkillPanel& panel = *_skillPanels[IndexOf(type)];
        panel.UpdateValue(Clamp01(data.GetSkillNormalizedValue(type, placed)), fast);
        panel.ShowButtons(hasPointsLeft && CanPlaceOn(type), placed > 0);
        panel.ChangeDescriptionStatus(placed > 0);
    }
    // Staged points are still in the record, so they are taken off here: 3 saved with 2 staged
    // shows 1.
    _freePointsText->SetText(fmt::format("{}: {}", Localize("Skill_Window_FreePoints"),
                                         data.SkillPoints - _skillPointsCounter));
    _claimButton->SetInteractable(_skillPointsCounter > 0);
}

void SkillsWindow::OnPlusSkillButton(PlayerSkillTypes type) {
    // The same two limits that decide whether UpdateUI shows the plus button, checked again so
    // that the counters keep to them whatever raises the event.
    if (_skillPointsCounter >= SaveSystem::Data().PlayerLevel.SkillPoints || !CanPlaceOn(type)) {
        return;
    }
    ++_usedSkillPoints[IndexOf(type)];
    ++_skillPointsCounter;
    UpdateUI(false);
}

void SkillsWindow::OnMinusSkillButton(PlayerSkillTypes type) {
    if (_usedSkillPoints[IndexOf(type)] <= 0) {
        return;
    }
    --_usedSkillPoints[IndexOf(type)];
    --_skillPointsCounter;
    UpdateUI(false);
}

void SkillsWindow::OnClaimButtonClick() {
    if (!_isOpen || _skillPointsCounter <= 0) {
        return;
    }
    PlayerLevelSaveData& data = SaveSystem::Data().PlayerLevel;
    for (const PlayerSkillTypes type : EnumValues<PlayerSkillTypes>()) {
        int& placed = _usedSkillPoints[IndexOf(type)];
        if (placed > 0) {
            data.UpgradeSkill(type, placed);
            placed = 0;
        }
    }
    PressFeedback(*this, *_claimButton, 0.05f);
    // Takes the whole staged sum, so it must run before the counter is zeroed. The save follows
    // both changes, so the raised skills and the spent points are written together.
    data.SpendSkillPoint(_skillPointsCounter);
    _skillPointsCounter = 0;
    Hide();
    SaveSystem::Save(false);
    // The interstitial is asked for on each applied claim. Only when that returns false is the
    // level looked at, and the comparison is strict: level 10 gets no rating request, level 11
    // does.
    if (!AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnCloseSkillsWindow) &&
        data.Level > LevelToAskForReview) {
        PlayStoreServicesHandler::CallRateUs();
    }
}
