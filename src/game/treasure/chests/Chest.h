#pragma once

#include "engine/assets/Assets.h"
#include "game/bases/MiniGame.h"
#include "game/catalogue/ChestRewardListSO.h"
#include "game/treasure/chests/ChestSettings.h"

// A chest standing in the yard's chest zone. A tap with a key of its rarity opens it where it
// stands: the lid swings up and its reward set comes out item by item, ready to be picked up. A
// default chest also opens for a watched ad. Opening is no station visit: the player keeps control.
class Chest final : public MiniGame {
public:
    Chest() : MiniGame(MiniGames::Chest), _settings(Assets::Settings<ChestSettings>()) {}

    // At its place in the zone, as its rarity looks.
    static Chest& Build(Object& place, CollectableRarity type);

    // Null for a set of nothing: the chest then opens and closes empty. The place is `number` of
    // the zone of `scene`.
    void Initialize(const ChestRewardSO* reward, CollectableRarity type, int number,
                    SceneNames scene);
    CollectableRarity RarityType() const { return _chestType; }
    int Number() const { return _number; }
    bool IsOpen() const { return _isOpen; }

    Prompt GetPrompt() const override;
    bool TryToEnterMiniGame() override;

private:
    void EnterMiniGameSetup() override;
    void StartOpenChest();
    void OnOpenSignal();
    Routine SpawnLoot();
    void OnFinishSpawn();
    bool IsOpenedByAd() const;

    const ChestSettings& _settings;
    Ref<Object> _body;
    Ref<Object> _lidHinge;
    const ChestRewardSO* _reward = nullptr;
    CollectableRarity _chestType = CollectableRarity::Default;
    int _number = 0;
    SceneNames _scene = SceneNames::Game;
    bool _isOpen = false;
    TaskHandle _loot;
};
