#pragma once

#include <optional>

#include "engine/assets/Assets.h"
#include "game/catalogue/ChestRewardListSO.h"
#include "game/catalogue/CollectablesList.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/records/SaveData.h"
#include "game/treasure/Collectable.h"
#include "game/treasure/GeneratorSettingsSO.h"

// Buries finds as the player digs, keeps the list of those in play in its location, stores them
// and brings them back. A find comes after enough digs without one, ever likelier; the special
// kinds first, then an ordinary one whose rarity grows likelier the longer it has not come.
class CollectablesGenerator final : public SingletonBehaviour<CollectablesGenerator> {
public:
    CollectablesGenerator(SceneNames scene, Object& player) : _scene(scene), _player(player) {}

    // Buried, and listed for spacing, saving and physics. Every find of the location is made here.
    Collectable& SpawnCollectable(const CollectableSO& config);
    const std::vector<Ref<Collectable>>& Collectables() const { return _collectables; }
    // The set that a rewarded extra gift repeats: the last one a gift box or piggy bank drew.
    void SetChestReward(const ChestRewardSO& reward) { _lastChestReward = &reward; }
    // Whether a find may be buried there, clear of every other, hidden ones too.
    bool CheckDistanceToSpawn(Vec3 position) const;
    // What luck and an eaten plant multiply every chance by: of a special kind and of a rarity.
    float ChanceFactor() const { return _skillCoefficient * _plantsCoefficient; }

private:
    // One special kind: its settings, its type and its counter in the record, which grows with
    // every ordinary find and makes the kind likelier.
    struct SpecialKind {
        const SpecificItemGeneratorSettingsSO& Settings;
        CollectableTypes Type;
        int& Counter;
    };

    // The plain kinds first, then the chest and the key, which have rules of their own.
    std::vector<SpecialKind> SpecialKinds() const;

    void OnEnable() override;
    void Update() override;
    void NudgeFromUnderfoot();

    void OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint, float size);
    bool CanGenerateInThisPosition(Vec3 position) const;
    bool OnTryToSpawnByExplode(HandObjectsTypes type);
    bool TryToSpawnSpecial(Vec3 digPoint, Vec3 normalized, float size, float offset);
    bool CanSpawn(Vec3 digPosition, const SpecificItemGeneratorSettingsSO& settings,
                  int additive) const;
    std::optional<CollectableRarity> DrawRarity(const SpecificItemGeneratorSettingsSO& settings,
                                                int rarityOffset) const;
    bool SpawnSpecificCollectableDigPoint(const SpecialKind& kind, Vec3 digPoint, Vec3 normalized,
                                          float size, float offset);
    bool SpawnChestOrKey(const SpecialKind& kind, Vec3 digPoint, Vec3 normalized, float size,
                         float offset);
    void SpawnDigCollectable(Vec3 digPoint, Vec3 normalized, float size, float offset);
    void Place(Collectable& item, Vec3 digPoint, Vec3 normalized, float size, float offset);
    CollectableRarity GetRarity(float depth);
    Collectable* GenerateCollectable(CollectableRarity rarity, float depth);
    void UpdateLastCollectableList(const Collectable& item);

    void OnActivateExtraGiftBox();
    void OnSpawnEmptyCan(const CollectableSO& emptyCan, Object& point);
    void OnCollect(Collectable& item);
    void AddToAlbum(const CollectableSO& item);
    void CheckToShowAlbumTutorial(CollectableTypes type);

    void OnFinishLoading(SaveData& data);
    // Lays this location's predefined finds out of play, while the lessons run.
    void LayPredefinedCollectables();
    void OnSpawnPredefinedCollectables();
    void OnPrepareToSave();
    Routine LoadCollectables(Vec3 playerPosition, std::vector<CollectableSaveData> records);
    static bool IsSkipLoadedCollectableOfType(const CollectableSaveData& record,
                                              CollectableTypes type);
    void SetupLoadedCollectable(Collectable& item, const CollectableSaveData& record,
                                Vec3 playerPosition);
    Routine CheckPhysic();

    SceneNames _scene;
    Ref<Object> _player;
    const CollectablesList& _collectablesList = Assets::Settings<CollectablesList>();
    const GeneratorSettingsSO& _generatorConfig = Assets::Settings<GeneratorSettingsSO>();
    const SpecificGeneratorsSettings& _specialConfigs =
        Assets::Settings<SpecificGeneratorsSettings>();
    std::vector<Ref<Collectable>> _collectables;
    std::vector<Ref<Collectable>> _predefinedCollectables;
    // The keys of the latest ordinary finds, oldest first.
    std::vector<std::string> _lastSpawnedCollectables;
    TaskHandle _checkPhysicRoutine;
    TaskHandle _loadRoutine;
    // Until the stored finds are back, a save must leave their records alone.
    bool _isLoading = false;
    float _skillCoefficient = 1;
    float _plantsCoefficient = 1;
    int _digWithoutSpawn = 0;
    int _defaultSpawned = 0;
    int _lastSignWithTextCollectableNumber = 0;
    int _spawnAmountForRare = 0;
    float _chanceRare = 0;
    int _spawnAmountForEpic = 0;
    float _chanceEpic = 0;
    int _spawnAmountForLegendary = 0;
    float _chanceLegendary = 0;
    float _lastSpawnByExplosionTime = -std::numeric_limits<float>::max();
    int _explosionsCounter = 0;
    bool _canBeABattery = false;
    const ChestRewardSO* _lastChestReward = nullptr;
};
