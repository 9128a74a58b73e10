#pragma once

#include "engine/physics/Collider.h"
#include "game/bases/MiniGame.h"
#include "game/places/house/HouseDecorMiniGameUI.h"
#include "game/records/HouseData.h"

// One group of a room's decor, renewed level by level: each level trades a worn thing for a new
// one. It is paid for, or earned with an ad by a player who is short of the price.
class HouseDecorUpgradeStation final : public MiniGame {
public:
    static constexpr float SwapDelay = 0.45f;
    static constexpr float SwapTime = 0.4f;
    static constexpr float FinishDelay = 0.3f;
    static constexpr float SoundTail = 1;
    static constexpr float ColliderDelay = 1;

    HouseDecorUpgradeStation() : MiniGame(MiniGames::UpgradeHouseDecor) {}

    // In the house's own space, below `interior`.
    static HouseDecorUpgradeStation& Build(Object& interior, const HouseDecorPlan& plan);

    void Load(HouseData& house);
    void UpdateState();
    void OnUpgradeButton();
    void UpgradeDecorState();
    int GetCurrentDecorLevel() const { return _currentLevel; }
    void ExitHouseDecorStation();
    const HouseUpgradeSettingsSO& Settings() const { return _plan->Settings; }

    bool TryToEnterMiniGame() override;

private:
    struct LevelObjects {
        Ref<Object> Worn;
        Ref<Object> Renewed;
    };

    void OnEnable() override;
    void OnDisable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void ActivateInteractionCollider() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;

    bool IsOnMax() const { return Settings().IsOnMax(_currentLevel); }
    void EnableGazes(bool isEnabled);
    void AnimateLevel();
    Routine ZoneRoutine();
    void ShowZone(bool isShown);

    const HouseDecorPlan* _plan = nullptr;
    std::vector<LevelObjects> _objects;
    std::vector<Ref<Collider>> _gazes;
    Ref<Object> _zone;
    Ref<HouseDecorMiniGameUI> _window;
    Subscription _upgradeClicks;
    TaskHandle _leaving;
    int _currentLevel = 0;
    bool _isZoneShown = false;
};
