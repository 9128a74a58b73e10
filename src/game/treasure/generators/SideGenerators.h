#pragma once

#include "engine/scene/Component.h"
#include "game/common/PlayerTypes.h"
#include "game/treasure/generators/SideGeneratorsSettings.h"

class Collectable;
class CollectablesGenerator;
struct GeneratorSettingsSO;
struct SaveData;

// Buries one gift box for each interstitial the player has sat through, at the first dig deep
// enough a minute or more after it.
class GiftBoxCollectablesGenerator final : public Component {
public:
    explicit GiftBoxCollectablesGenerator(CollectablesGenerator& generator);

private:
    void OnEnable() override;
    void OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint, float size);
    void OpenWindow();
    void SpawnGiftBox(Vec3 digPoint, Vec3 normalized, float size);

    Ref<CollectablesGenerator> _generator;
    const SideGeneratorsSettings& _settings;
    const GeneratorSettingsSO& _generatorConfig;
    float _lastInterstitialTimer = 0;
    bool _isGiftBoxSpawned = false;
};

// Keeps one rewarded gift box standing ready at its spot on the lawn while a rewarded ad can be
// had, and puts out a new one a while after any rewarded gift box is opened.
class GroundGiftCollectablesGenerator final : public Component {
public:
    GroundGiftCollectablesGenerator(CollectablesGenerator& generator, Object& pointToSpawn);

    const Collectable* GroundGift() const;

private:
    void OnEnable() override;
    void ScheduleSpawn();
    void SpawnGroundGift();
    void RemoveGroundGift();

    Ref<CollectablesGenerator> _generator;
    Ref<Object> _pointToSpawn;
    const SideGeneratorsSettings& _settings;
    Ref<Collectable> _groundGiftBox;
    TaskHandle _spawn;
};

// Buries gems, with a chance that grows with every dig and twice as fast with every blast.
class HardCurrencyCollectablesGenerator final : public Component {
public:
    explicit HardCurrencyCollectablesGenerator(CollectablesGenerator& generator);

    float Chance() const { return _chanceToSpawnHardCurrency; }

private:
    void OnEnable() override;
    void OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint, float size);
    void SpawnHardCurrency(Vec3 digPoint, Vec3 normalized, float size);

    Ref<CollectablesGenerator> _generator;
    const SideGeneratorsSettings& _settings;
    const GeneratorSettingsSO& _generatorConfig;
    float _chanceToSpawnHardCurrency = 0;
};
