#pragma once

#include "game/places/plants/PlantCell.h"

// The garden of a location: its beds, and the growth of the beds of every location, which goes
// on wherever the player is, in game time and only while the game runs. It also counts down the
// effect of each kind of eaten plant, and tells the readers of each effect how much is left.
class PlantsHolder final : public Component {
public:
    explicit PlantsHolder(SceneNames scene) : _scene(scene) {}

    // The beds stand about `spot`, turned with it.
    static PlantsHolder& Build(Object& spot, SceneNames scene);

    // One frame of growth of a bed, `step` seconds at its own speed and the garden's: true when
    // the stage ended with it.
    static bool Grow(PlantCellData& data, float step);

    const std::vector<Ref<PlantCell>>& Cells() const { return _cells; }

private:
    void OnEnable() override;
    void Update() override;

    void OnLoadSave();
    void GrowHere(float step);
    static void CountDownEffects(float delta);

    SceneNames _scene;
    std::vector<Ref<PlantCell>> _cells;
    int _growSpeed = 1;
    bool _isGrowing = false;
};
