#pragma once

#include "engine/scene/Component.h"
#include "game/common/ProgressTypes.h"

struct PlayerLevelConfigSO;
struct PlayerLevelReward;
struct PlayerLevelSaveData;
struct SaveData;

// Turns what the player does into experience, offers a level-up once a level's requirement is
// met, grants the level's reward and its skill point, and finishes the level-up when the point
// has been spent.
class PlayerLevelSystem final : public Component {
public:
    void ProccessAction(PlayerActionTypes type);

private:
    void OnEnable() override;
    void ListenToDigging();
    void ListenToFinds();
    void ListenToTrade();
    void ListenToBoosts();

    void OnLoadSave(SaveData& data);
    void AddExp(float exp);
    bool IsEnoughExp() const;
    void CheckToGetNextLevel();
    void OnClaimLevelButtonClick(const PlayerLevelReward& reward);
    void Grant(const PlayerLevelReward& reward);
    void OnClaimDailyReward();

    static PlayerLevelSaveData& Data();
    static const PlayerLevelConfigSO& Levels();

    float _expTaskCoefficient = 1;
    float _expPlantCoefficient = 1;
    bool _isLevelUpProccessActive = false;
};
