#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/places/plants/PlantSettings.h"
#include "game/records/PlantsSaveData.h"
#include "game/treasure/Collectable.h"

// What grows in a bed: the model of its stage, a countdown over it while it grows, and the produce
// that hangs on it once it is grown. It keeps a copy of the bed's record, which the bed hands it
// after every change.
class Plant final : public Component {
public:
    static constexpr float ScaleUp = 1.2f;
    static constexpr float ScaleTime = 0.2f;
    static constexpr float Punch = 0.2f;

    static Plant& Build(Object& parent, const PlantSettingSO& settings);

    // Right after planting: the first stage's timer, and its model.
    void Setup(PlantCellData& data);
    void SetupTimer(PlantCellData& data) const;
    void Load(PlantCellData& data);
    void Pour(PlantCellData& data);
    void UpdatePlantState(PlantCellData& data);
    // Throws the produce out for the player to pick up.
    void Collect();
    // What the cursor says of it.
    std::string Name() const;

    PriceData PourPrice() const { return _settings->GetPourPrice(_data.Level); }
    PlantGrowStates State() const { return _data.State; }
    PlantTypes Type() const { return _settings->Type; }
    float TimeToGrow() const { return _data.Timer; }
    bool IsCompleted() const { return _data.State == PlantGrowStates::Completed; }
    bool IsActiveGrowing() const { return _data.IsActiveGrowing(); }
    int ShownLevel() const { return _shownLevel; }
    bool IsTimerShown() const { return _isTimerShown; }
    const std::string& ShownTime() const { return _shownTime; }
    const std::vector<Ref<Collectable>>& Produce() const { return _produce; }

private:
    void LateUpdate() override;

    void UpdateStageModel(int level);
    void ShowTimer(bool isShown);
    void CheckFertilizeEffect();
    void SpawnProduce();

    const PlantSettingSO* _settings = nullptr;
    PlantCellData _data;
    Ref<Object> _model;
    Ref<MeshRenderer> _stage;
    Ref<Object> _timerCanvas;
    Ref<TextMesh> _timerText;
    Ref<Object> _timerFill;
    Ref<Object> _fertilizeEffect;
    std::vector<Ref<Collectable>> _produce;
    std::string _shownTime;
    int _shownLevel = -1;
    bool _isTimerShown = true;
};
