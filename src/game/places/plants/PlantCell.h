#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/bases/MiniGame.h"
#include "game/places/plants/Plant.h"

// A bed in the garden. A tap plants a seed, waters, fertilizes or harvests, as the bed's record
// says; only planting opens a window, the choice of seed.
class PlantCell final : public MiniGame {
public:
    // Between planting and leaving the window, and between a change and its save.
    static constexpr float SoundTail = 1;
    static constexpr float SaveDelay = 1;
    static constexpr float GroundDelay = 1;
    static constexpr float DestroyDelay = 1;

    PlantCell(SceneNames scene, int cellNumber)
        : MiniGame(MiniGames::Plant), _scene(scene), _cellNumber(cellNumber) {}

    static PlantCell& Build(Object& parent, SceneNames scene, int cellNumber);

    InteractionTypes GetInteractionType() const;
    Prompt GetPrompt() const override;
    PriceData GetPourPrice() const;
    bool IsRewardedToComplete() const;
    int RewardedPercent() const;
    std::string GetCursorText() const;
    bool HasPlant() const { return static_cast<bool>(_plant); }
    bool IsPlantEmpty() const { return !_plant; }
    int CellNumber() const { return _cellNumber; }
    const Plant* GetPlant() const { return _plant.Get(); }

    bool TryToEnterMiniGame() override;

    // From the garden: the bed's record at the load, after each frame of growth, and when a stage
    // has ended here.
    void LoadPlant(PlantCellData& data);
    void UpdatePlantState(PlantCellData& data);
    void UpdatePlantTimer(PlantCellData& data);

private:
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;

    PlantCellData& Record() const;
    Plant& SpawnPlant(PlantTypes type);
    void PlantSeed(PlantTypes type);
    void Pour();
    void Fertilize();
    void Collect();
    void UpdateGround(PlantGrowStates state);
    void UpdateCollider(PlantGrowStates state);
    void SaveLater();

    SceneNames _scene;
    int _cellNumber;
    Ref<MeshRenderer> _ground;
    Ref<Object> _spawnPoint;
    Ref<Collider> _gaze;
    Ref<Plant> _plant;
    Ref<ParticleSystem> _waterEffect;
    Ref<ParticleSystem> _fertilizeEffect;
    PlantGrowStates _shownGround = PlantGrowStates::Completed;
    Subscription _seedChoice;
};
