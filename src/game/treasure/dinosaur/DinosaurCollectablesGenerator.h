#pragma once

#include "game/catalogue/DinosaurBones.h"
#include "game/common/PlayerTypes.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/collections/CollectionSettings.h"

// Buries the bones of the location's skeleton, one at a time in bone-number order, as the player
// digs deep enough: each deep dig makes a bone likelier, and burying one starts the chance again.
// A watched ad drops the next bone at the player's feet.
class DinosaurCollectablesGenerator final : public Component {
public:
    DinosaurCollectablesGenerator(SceneNames scene, CollectablesGenerator& generator);

    float ChanceToSpawnBone() const { return _chanceToSpawnBone; }

    void OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint, float size);

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    Collectable& SpawnBone();
    void OnActivateExtraBone();
    int BonesCount() const;

    SceneNames _scene;
    Ref<CollectablesGenerator> _generator;
    const DinosaurBonesListsSettingsSO& _lists;
    const DinosaurBoneGeneratorSettingsSO& _generatorConfig;
    const DinosaurBoneCollectablesListSO* _sceneBonesList = nullptr;
    float _chanceToSpawnBone = 0;
    bool _isDinosaurComplete = true;
};
