#pragma once

#include <array>

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/common/GlobalConstants.h"
#include "game/progression/levels/SkillPanel.h"

// Where skill points are spent. It opens after every level-up's claim and closes only once at
// least one point is applied.
class SkillsWindow final : public Window {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr int LevelToAskForReview = 10;

    static SkillsWindow& Build(ui::Node& canvas);

private:
    void OnEnable() override;
    void ShowUI() override;
    void HideUI() override;

    void UpdateUI(bool fast);
    // A skill takes no point past its table's last level.
    bool CanPlaceOn(PlayerSkillTypes type) const;
    void OnPlusSkillButton(PlayerSkillTypes type);
    void OnMinusSkillButton(PlayerSkillTypes type);
    void OnClaimButtonClick();

    Ref<ui::Text> _headerText;
    std::array<Ref<SkillPanel>, GlobalConstants::SkillsAmount> _skillPanels;
    Ref<ui::Button> _claimButton;
    Ref<ui::Text> _freePointsText;
    std::array<int, GlobalConstants::SkillsAmount> _usedSkillPoints{};
    int _skillPointsCounter = 0;
    bool _isOpen = false;
};
