#pragma once

#include "game/bases/MiniGame.h"
#include "game/bases/StationBody.h"
#include "game/places/outside/OutsideDecorData.h"
#include "game/places/outside/OutsideDecorMiniGameUI.h"

// The stand where the player restyles the yard: the fence, the paths and the house's walls. Each
// kind has its own view, and any look can be tried on before it is bought.
class OutsideDecorUpgradeStation final : public MiniGame {
public:
    static constexpr float FinishDelay = 0.3f;
    static constexpr float SoundTail = 1;
    static constexpr float ColliderDelay = 1;

    explicit OutsideDecorUpgradeStation(SceneNames scene)
        : MiniGame(MiniGames::UpgradeOutsideDecor), _scene(scene) {}

    // The decor's things go below `yard`, with the rest of what is outside.
    static OutsideDecorUpgradeStation& Build(Object& spot, Object& yard, SceneNames scene);

    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;

    // The chosen looks of this location, in the order of the kinds.
    void OnLoadSave();
    void OnChangeActiveCategory(OutsideDecorTypes type);
    void OnChangeActiveSkin(OutsideDecorTypes type, int option);

    SceneNames _scene;
    StationBody _body;
    std::vector<Ref<VirtualCamera>> _decorCameras;
    std::vector<Ref<OutsideDecorData>> _decorData;
    Ref<OutsideDecorMiniGameUI> _window;
    TaskHandle _leaving;
};
