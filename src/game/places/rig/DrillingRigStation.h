#pragma once

#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"
#include "game/places/rig/DrillingRig.h"
#include "game/places/rig/DrillingRigPathCreator.h"
#include "game/places/rig/DrillingRigStationUI.h"
#include "game/places/rig/DrillingRigWorldPlaceUI.h"

struct SaveData;

// The rig's stand, where the player pays for each stage of its repair, fuels it and launches it.
// It keeps the repair timers of every location's rig running, and moves to wherever a run ends.
class DrillingRigStation final : public MiniGame {
public:
    DrillingRigStation() : MiniGame(MiniGames::DrillingRig) {}

    // At its spot in the yard; after the first run it stands wherever the last one ended.
    static DrillingRigStation& Build(Object& spot, SceneNames scene);

    InteractionTypes GetInteractionType() const;
    PriceData RepairPrice() const;
    PriceData FuelPrice() const;
    int RepairRewardedTime() const;
    Prompt GetPrompt() const override;
    bool TryToEnterMiniGame() override;
    void EnableOutline() override;
    void DisableOutline() override;

    const DrillingRig& Machine() const { return *_machine; }
    const DrillingRigWorldPlaceUI& Label() const { return *_label; }
    const DrillingRigPathCreator& Path() const { return *_pathCreator; }
    bool IsRepairSoundHeard() const {
        return _audioSource->IsPlaying() && !_audioSource->IsMuted();
    }

    // The state operations.
    void StartRepair();
    void SpeedUpRepair();
    void CheckRepairIsDone();
    void Fuel();

private:
    DrillingRigSaveData& Record() const;

    void OnEnable() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    void OnExitButtonClicked() override;

    void OnLoadSave(SaveData& data);
    void Initialize();
    void OnPrepareToSave();
    void OnPowerfulLaunch();
    void OnLaunchDrillingRig();
    void OnFinishActiveDrilling();
    void Teleport();
    void UpdateState();
    void OnBuyDrillingRigMechanic();
    void FollowSoundSetting();
    Routine TickRoutine();

    void PayForRepair();
    void PayForFuel();

    SceneNames _scene = SceneNames::Game;
    StationBody _body;
    Ref<DrillingRig> _machine;
    Ref<DrillingRigPathCreator> _pathCreator;
    Ref<DrillingRigWorldPlaceUI> _label;
    Ref<ParticleSystem> _rewardedRepairEffect;
    Ref<ParticleSystem> _purchasedRepairEffect;
    Ref<AudioSource> _audioSource;
    TaskHandle _ticking;
    float _tickInterval = 1;
    bool _isLoaded = false;
    bool _isPaused = false;
};
