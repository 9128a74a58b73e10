#pragma once

#include "game/bases/MiniGame.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/records/SaveData.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/treasure/dinosaur/DinosaurStationUI.h"

// The location's skeleton on its stand. Entering with found bones lays them one at a time: the
// placing camera flies to the bone's place, which glows, and a loose copy rises a little off it
// for the player to drag in; near enough, it snaps home. With nothing left to lay the view turns
// round the skeleton, and a complete one pays its reward once. Leaving saves.
class DinosaurStation final : public MiniGame {
public:
    explicit DinosaurStation(SceneNames scene);

    static DinosaurStation& Build(Object& spot, SceneNames scene,
                                  const DinosaurBoneCollectablesListSO& bones);

    bool TryToEnterMiniGame() override;
    void FinishMiniGame(bool needToActivateCollider, float timeToDestroySound) override;

    int BonesCount() const { return static_cast<int>(_bonesOnSceleton.size()); }
    bool IsBoneShown(int number) const { return _bonesOnSceleton[number]->IsActive(); }
    // The bone being laid, if one is.
    Object* ActiveBone() const { return _activeBoneModel.Get(); }
    Vec3 ActiveBoneDefaultPosition() const { return _activeBoneDefaultPosition; }
    DinosaurStationUI* Window() const { return _collectionUI.Get(); }
    const VirtualCamera& PlacingCamera() const { return *_setBonesCamera; }
    const VirtualCamera& WatchCamera() const { return *_watchCamera; }

    void OnPlaceSignal(Vec3 delta);
    void OnRotateSignal(Vec3 delta);

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;
    MiniGameSoundSystem* BuildSounds(Object& holder) override;
    void OnExitButtonClicked() override;

    DinosaurSaveData& Data() const;
    void OnFinishLoading(SaveData& data);
    void CheckToStartInstallMode();
    void SetPlaceMode();
    void SpawnUnplacedBone();
    void RaiseBone();
    void InstallBone();
    void CompleteInstallBone();
    void SetCollectionMode();
    void GetReward(CollectionTypes type, int coefficient);
    void CancelPlacement();
    void ShowSkeletonAsRecorded();
    void SetMarked(int number, bool isMarked);
    // A delayed step that leaving cancels.
    void Later(float seconds, std::function<void()> action, Clock clock = Clock::Real);

    SceneNames _scene;
    const DinosaurStationSettingsSO& _settings;
    const CollectionRewardSettings& _rewardConfig;
    Ref<VirtualCamera> _setBonesCamera;
    Ref<VirtualCamera> _watchCamera;
    Ref<Object> _watchPivot;
    Ref<Object> _sign;
    std::vector<Ref<Object>> _bonesOnSceleton;
    std::vector<const Model*> _boneModels;
    Ref<ParticleSystem> _completeFx;
    Ref<DinosaurStationUI> _collectionUI;
    Ref<Object> _activeBoneModel;
    std::vector<TaskHandle> _pending;
    std::vector<Subscription> _whileEntered;
    Vec3 _activeBoneDefaultPosition{0};
    Vec2 _pov{0};
    // The bone whose snap is under way; it counts at once if the player leaves meanwhile.
    int _snappingBone = -1;
    bool _isLeaving = false;
};

// A placed bone's chime and the completion fanfare.
class DinosaurStationSoundSystem final : public MiniGameSoundSystem {
public:
    using MiniGameSoundSystem::MiniGameSoundSystem;

private:
    void OnEnable() override;
};
