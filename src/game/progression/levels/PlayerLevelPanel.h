/*
 * Declares the component that mirrors the player's level on the HUD. It holds no experience of its
 * own and takes the figures from events. What it does keep is the pending offer and the flags that
 * govern visibility and the final state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/progression/levels/LevelSettings.h"

struct SaveData;

// The HUD's level: the number, the bar of experience towards the next, and the button that
// offers a level-up once the bar is full.
class PlayerLevelPanel final : public Component {
public:
    static constexpr float FastFill = 0.1f;
    // Both fills head for the same share, and taking five times as long makes this one trail.
    static constexpr float SlowFill = 0.5f;

    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void ListenToLevels();
    void ListenToStations();

    void OnLoadSave(SaveData& data);
    void OnUpdateLevelText(int level);
    void OnUpdateExp(float exp, float required);
    void OnLevelUp(const PlayerLevelReward& reward, int level);
    void OnLevelUpButtonClick();
    void OnAddSkillPoint();
    void SetOnMaxLevelState();

    void Show();
    void Hide();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Node> _fillerPanel;
    Ref<ui::Panel> _fillerFast;
    Ref<ui::Panel> _fillerSlow;
    Ref<ui::Text> _currentLevelText;
    Ref<ui::Text> _nextLevelText;
    Ref<ui::Text> _nextLevelNumberText;
    Ref<ui::Node> _nextLevelBadge;
    Ref<ui::Button> _levelUpButton;
    Ref<ui::Panel> _taskBoostEffect;
    // Kept with _level from the offer until the click passes both on; a repeated offer overwrites
    // them.
    PlayerLevelReward _reward;
    int _level = 0;
    bool _isTutorial = false;
    bool _isOpen = false;
    bool _wasOpen = false;
    // Nothing in the class clears this once it is set.
    bool _isMaxLevel = false;
};
