#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/treasure/CollectablesGenerator.h"

// Shows the finds still buried around a scan bomb's blast for a while, through the ground, in
// the colour of their rarity when the bomb tells rarities apart.
class ScanningHandler final : public Component {
public:
    const std::vector<Ref<MeshRenderer>>& Highlights() const { return _meshObjects; }

    void OnExplodeScanBomb(Vec3 center, float radius, float time, bool useRarities);

private:
    void OnEnable() override;
    Routine ScanRoutine(Vec3 center, float radius, float time, bool useRarities);
    void FillCollectables(Vec3 center, float radius);
    void FillMeshObjects(bool useRarities);
    void ClearMeshObjects();
    // From 0, unseen, to 1, at full strength.
    void SetStrength(float strength);

    std::vector<Ref<Collectable>> _scannedCollectables;
    std::vector<Ref<MeshRenderer>> _meshObjects;
    std::vector<Color> _colors;
    TaskHandle _scanRoutine;
};
