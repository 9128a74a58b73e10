#pragma once

#include <vector>

#include "game/common/WorldTypes.h"
#include "game/foundation/SingletonBehaviour.h"

// Knows which location the scene is, begins its load, and carries out the journey to another.
class GameController final : public SingletonBehaviour<GameController> {
public:
    // What the pointers on the screen lead to.
    struct TargetPoints {
        Ref<Object> StaminaPointer;
        Ref<Object> DrillStaminaPointer;
        Ref<Object> HooverStaminaPointer;
        Ref<Object> SellPointer;
        Ref<Object> DinosaurPointer;
        Ref<Object> AlbumPointer;
        Ref<Object> LocationPointer;
        Ref<Object> EnterHouseAlbumPointer;
        Ref<Object> PlantPointer;
        Ref<Object> RadarGiftBoxPointer;
    };

    explicit GameController(SceneNames scene) : _scene(scene) {}

    TargetPoints Pointers;

    SceneNames Scene() const { return _scene; }
    // The location being played; the first while none is.
    static SceneNames CurrentScene() { return Instance() ? Instance()->Scene() : SceneNames::Game; }
    // It is switched off while the player is too deep to see it.
    void AddGroundProp(Object& prop) { _groundProps.emplace_back(prop); }

private:
    void AfterInit() override;
    void OnEnable() override;
    void Start() override;

    void OnUpdatePlayerPositionY(float height);
    void OnChangeCloseUpStatus(bool isNearPortal);
    void ShowGroundProps(bool areShown);
    void OnTransferButton(SceneNames target);
    void OnReadyToTransiteScene();

    SceneNames _scene;
    std::vector<Ref<Object>> _groundProps;
    Ref<SceneLoad> _sceneLoader;
    bool _wasDeep = true;
    bool _isTransferActive = false;
    bool _isNearPortal = false;
};
