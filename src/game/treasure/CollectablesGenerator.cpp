/*
 * Turns digs and blasts into buried finds and looks after the finds of a scene until they are
 * collected. OnDig decides whether anything appears, then tries the special kinds, and only when
 * none is buried draws an ordinary find by rarity and depth. Finds are listed in _collectables,
 * which the spacing test, saving, the nudge and the physics check all read and which OnCollect
 * trims. The special kinds keep their chance counters in the save data, while the ordinary
 * rarities keep theirs in members. Loading is spread over frames, and the list is not saved while
 * it runs.
 */
#include "game/treasure/CollectablesGenerator.h"

#include "engine/core/Random.h"
#include "game/bases/Factors.h"
#include "game/catalogue/PredefinedFinds.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/treasure/containers/ContainerSettings.h"

namespace raised = events::CollectablesGenerator;

namespace {

// Squared: ready finds farther from the player than this are frozen where they lie.
constexpr float PhysicsRadius = 500;
constexpr int EntriesPerFrame = 20;
constexpr float PhysicsRest = 0.5f;
constexpr int RecordsPerFrame = 3;
// Lowest and highest strength of the push that throws an empty can ahead.
const Vec2 EmptyCanThrow{0.07f, 0.11f};
// Out to this far from the feet, and this far above or below them, a find is out of sight: the
// view pitches no steeper than 80 degrees. It is sent on at this speed, ahead and up.
const Vec2 Underfoot{0.42f, 0.9f};
const Vec2 NudgeSpeed{1.4f, 0.8f};

// The rig digs on its own; only part of its digs count.
constexpr float RigSkipChance = 0.5f;
constexpr float PowerfulRigSkipChance = 0.4f;

}  // namespace

// The find is listed at once but not positioned, so the caller has to place it. The returned
// reference survives later growth of the list, which holds Refs and not the finds themselves.
Collectable& CollectablesGenerator::SpawnCollectable(const CollectableSO& config) {
    Collectable& item = Collectable::Create(Owner(), config);
    _collectables.emplace_back(item);
    return item;
}

void CollectablesGenerator::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &CollectablesGenerator::OnFinishLoading);
    Listen(events::SaveSystem::OnPrepareToSave, &CollectablesGenerator::OnPrepareToSave);
    Listen(events::Tutorial::OnFinishTutorial,
           &CollectablesGenerator::OnSpawnPredefinedCollectables);
    Listen(events::TerrainDigRuntime::OnDig, &CollectablesGenerator::OnDig);
    // These events all pass the find concerned, so one handler can strike it off the list. An
    // entry whose event never comes stays listed until its Ref is empty and a later OnCollect
    // sweeps it out.
    for (Event<Collectable&>* found :
         {&events::Collectable::OnCollect, &events::CollectableGift::OnOpenGiftBox,
          &events::ChestCollectable::OnCollectChestCollectable,
          &events::ChestKeyCollectable::OnCollectKeyCollectable,
          &events::CollectableTrash::OnDeactivateTrash, &events::CollectablePiggy::OnOpenPiggyBank,
          &events::CollectableSafe::OnOpenSafe, &events::CollectableBone::OnCollectBoneCollectable,
          &events::GroundGiftCollectablesGenerator::OnDestroyGroundCollectable}) {
        Listen(*found, &CollectablesGenerator::OnCollect);
    }
    // True only while the drill is the tool last activated; GenerateCollectable hands it to the
    // item lookup.
    Listen(events::ToolHandler::OnActivateToolType,
           [this](HandObjectsTypes tool) { _canBeABattery = tool == HandObjectsTypes::Drill; });
    Listen(events::Soda::OnSpawnEmptyCan, &CollectablesGenerator::OnSpawnEmptyCan);
    Listen(events::RewardedButtonsGroup::OnActivateExtraGiftBox,
           &CollectablesGenerator::OnActivateExtraGiftBox);
    // A harvested plant throws out its produce itself; from then on it lies here like any find.
    Listen(events::Plant::OnSpawnPlantCollectables,
           [this](const std::vector<Collectable*>& produce) {
               _collectables.insert(_collectables.end(), produce.begin(), produce.end());
           });
    FollowSkill(*this, PlayerSkillTypes::Luck,
                [this](float factor) { _skillCoefficient = factor; });
    FollowPlantEffect(*this, PlantTypes::Cabbage,
                      [this](float factor) { _plantsCoefficient = factor; });
}

void CollectablesGenerator::OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint,
                                  float size) {
    if (TutorialStatus::IsRunning()) {
        return;
    }
    if (type == HandObjectsTypes::DrillingRig) {
        // Of a hundred rig digs about 50 go on, or about 60 with the powerful rig. A dig dropped
        // here does not raise _digWithoutSpawn either, because the return comes before the count.
        const bool isPowerful = SaveSystem::Purchases().IsPowerfulDrillingRig();
        if (Random::Value() < (isPowerful ? PowerfulRigSkipChance : RigSkipChance)) {
            return;
        }
    }
    // A blast at or above height zero buries nothing and is not counted.
    if (type == HandObjectsTypes::Bomb && digPoint.y >= 0) {
        return;
    }
    const float offset = Random::Range(_generatorConfig.OffsetOfSpawn);
    const Vec3 away = digPoint - lookPoint;
    // When both points coincide there is no direction to normalise, and dividing by the zero
    // length would give NaN. The zero vector is used instead, so the find lands at the dig point
    // itself.
    Vec3 normalized = SquaredLength(away) < 1e-10f ? Vec3(0) : glm::normalize(away);
    normalized.x *= Random::Range(0.95f, 1.05f);
    normalized.y *= Random::Range(0.95f, 1.05f);
    normalized.z *= Random::Range(0.95f, 1.05f);
    // The division is between whole numbers, so a dig of size 1 adds 10 / 12 + 1 = 1 and one of
    // size 2.5 adds 25 / 12 + 1 = 3. Bigger digs bring the next find sooner.
    _digWithoutSpawn += RoundToInt(size * 10) / 12 + 1;

    // This is only a trial position for the spacing test. The definition is not chosen yet, so its
    // own OffsetOnSpawn and the height limit are applied later, in Place.
    const Vec3 candidate = digPoint + normalized * (size + 1) * offset;
    // The blast test runs only when the ordinary one has failed, so a bomb that passes the first
    // leaves the explosion counter alone.
    if (!CanGenerateInThisPosition(candidate) && !OnTryToSpawnByExplode(type)) {
        return;
    }
    // A special find leaves _digWithoutSpawn as it stands; SpawnDigCollectable is what sets it
    // back to zero.
    if (!TryToSpawnSpecial(digPoint, normalized, size, offset)) {
        SpawnDigCollectable(digPoint, normalized, size, offset);
    }
}

bool CollectablesGenerator::CanGenerateInThisPosition(Vec3 position) const {
    const GeneratorSettingsSO& config = _generatorConfig;
    if (_digWithoutSpawn <= config.MinimumDigToSpawn) {
        return false;
    }
    // The chance climbs in a straight line from the minimum to the maximum count: with limits of
    // 10 and 30, a count of 15 gives 5 / 20 = 0.25, and from 30 on it is 1 or more.
    const float chance = static_cast<float>(_digWithoutSpawn - config.MinimumDigToSpawn) /
                         static_cast<float>(config.MaximumDigToSpawn - config.MinimumDigToSpawn);
    // The draw comes first, so the whole list is searched only for digs that could still bury
    // something.
    return Random::Value() < chance && CheckDistanceToSpawn(position);
}

// Hidden finds count as well.
bool CollectablesGenerator::CheckDistanceToSpawn(Vec3 position) const {
    // The setting is compared with a squared length, so a value of 4 keeps finds 2 units apart.
    // Entries whose find is gone are ignored.
    return std::none_of(_collectables.begin(), _collectables.end(), [&](const auto& item) {
        return item && SquaredLength(item->Owner().Position() - position) <
                           _generatorConfig.MinDistanceBetweenCollectables;
    });
}

// A blast may bury a find where a dig could not, less likely with each blast in a short while.
bool CollectablesGenerator::OnTryToSpawnByExplode(HandObjectsTypes type) {
    if (type != HandObjectsTypes::Bomb) {
        return false;
    }
    // The window is counted from the blast that opened it, and later blasts do not extend it. The
    // first blast after it has run out always passes and starts the counter again at 1.
    if (Time::Now() - _lastSpawnByExplosionTime >=
        _generatorConfig.RequiredDelayToSpawnBwExplosions) {
        _explosionsCounter = 1;
        _lastSpawnByExplosionTime = Time::Now();
        return true;
    }
    ++_explosionsCounter;
    // With a decrease of 0.3, the second blast in the window has to draw above 0.3 and the third
    // above 0.6.
    return Random::Value() >
           _generatorConfig.DecreaseSizeOfChanceToSpawnOnExplosion * (_explosionsCounter - 1);
}

std::vector<CollectablesGenerator::SpecialKind> CollectablesGenerator::SpecialKinds() const {
    using enum CollectableTypes;
    const SpecificGeneratorsSettings& configs = _specialConfigs;
    // The counters are taken by reference into the save data, so a change made through the
    // returned list lasts even though the list itself is temporary.
    CollectablesSaveData& counters = SaveSystem::Data().Collectables;
    return {
        {configs.Trash, Trash, counters.TrashChanceCounter},
        {configs.Piggy, Piggy, counters.PiggyChanceCounter},
        {configs.Safe, Safe, counters.SafeChanceCounter},
        {configs.Soda, Soda, counters.SodaChanceCounter},
        {configs.PlantSeed, PlantSeed, counters.PlantSeedChanceCounter},
        {configs.RvGifts, GiftBox, counters.GiftChanceCounter},
        {configs.Chest, Chest, counters.ChestChanceCounter},
        {configs.ChestKey, Key, counters.ChestKeyChanceCounter},
    };
}

// In a fixed order, the first kind whose draw passes is buried. A kind that the item list has no
// definitions of is passed over, so that it can never take the place of an ordinary find.
bool CollectablesGenerator::TryToSpawnSpecial(Vec3 digPoint, Vec3 normalized, float size,
                                              float offset) {
    using enum CollectableTypes;
    // A kind that fails at any step leaves its counter untouched and gives the next kind its turn.
    for (const SpecialKind& kind : SpecialKinds()) {
        if (kind.Type == GiftBox && !SaveSystem::Ads().IsAdsEnabled) {
            continue;
        }
        if (!_collectablesList.HasType(kind.Type) ||
            !CanSpawn(digPoint, kind.Settings, kind.Counter)) {
            continue;
        }
        // The limit on chests is looked at after the draw. A chest refused here does not end the
        // search, so a key can still be buried by the same dig.
        if (kind.Type == Chest &&
            SaveSystem::Data().Chests.ChestAmount(_scene) >= GlobalConstants::ChestMaxCount) {
            continue;
        }
        const bool isChestOrKey = kind.Type == Chest || kind.Type == Key;
        const bool isSpawned =
            isChestOrKey
                ? SpawnChestOrKey(kind, digPoint, normalized, size, offset)
                : SpawnSpecificCollectableDigPoint(kind, digPoint, normalized, size, offset);
        if (isSpawned) {
            // Only the kind that was buried starts over; the others keep the chance they have
            // built up.
            kind.Counter = 0;
            return true;
        }
    }
    return false;
}

bool CollectablesGenerator::CanSpawn(Vec3 digPosition,
                                     const SpecificItemGeneratorSettingsSO& settings,
                                     int additive) const {
    if (std::abs(digPosition.y) < settings.MinimalDepthToSpawn) {
        return false;
    }
    // The counter holds the ordinary draws since this kind last appeared. With a start of 0.01, an
    // addition of 0.002 and a counter of 20, the chance is 0.05 before the factor.
    const float chance =
        ChanceFactor() * (settings.StartSpawnChance + settings.AdditiveSpawnChance * additive);
    return Random::Value() <= chance;
}

std::optional<CollectableRarity> CollectablesGenerator::DrawRarity(
    const SpecificItemGeneratorSettingsSO& settings, int rarityOffset) const {
    // One draw is held against the running sum of the chances. With 0.6, 0.3 and 0.1, a draw of
    // 0.75 passes over the first and stops at the second, where the sum is 0.9, giving index 1.
    const float drawn = Random::Value();
    float sum = 0;
    for (size_t i = 0; i < settings.RaritySpawnChances.size(); ++i) {
        sum += settings.RaritySpawnChances[i];
        if (drawn <= sum) {
            const int rank = rarityOffset + static_cast<int>(i);
            // An offset can push the rank past the last rarity. The empty result then equals no
            // definition's rarity, so a search by it finds nothing.
            return rank < static_cast<int>(EnumCount<CollectableRarity>)
                       ? std::optional(CollectableRarity(rank))
                       : std::nullopt;
        }
    }
    // Reached when the chances add up to less than the draw, or when there are none.
    return CollectableRarity::Default;
}

bool CollectablesGenerator::SpawnSpecificCollectableDigPoint(const SpecialKind& kind, Vec3 digPoint,
                                                             Vec3 normalized, float size,
                                                             float offset) {
    const std::optional<CollectableRarity> rarity = DrawRarity(kind.Settings, 0);
    // The radar's gift box stands in the yard; it is never buried.
    const CollectableSO* placedOnly = Assets::Settings<ContainersSettings>().RadarGift;
    std::vector<const CollectableSO*> candidates;
    for (const CollectableSO* item : _collectablesList.Collectables) {
        if (item->Type == kind.Type && item->Rarity == rarity && item != placedOnly) {
            candidates.push_back(item);
        }
    }
    // No definition of this kind has the drawn rarity. Returning false keeps the counter and lets
    // the remaining kinds, or an ordinary find, take the dig.
    if (candidates.empty()) {
        return false;
    }
    Collectable& item =
        SpawnCollectable(*candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
    Place(item, digPoint, normalized, size, offset);
    item.Owner().SetEuler(Collectable::RandomTurn());
    return true;
}

// The first three chests or keys a player finds are Default, Rare and Epic, in that order.
bool CollectablesGenerator::SpawnChestOrKey(const SpecialKind& kind, Vec3 digPoint, Vec3 normalized,
                                            float size, float offset) {
    ChestsSaveData& chests = SaveSystem::Data().Chests;
    std::optional<CollectableRarity> rarity = DrawRarity(kind.Settings, 0);
    // Chests and keys share one count, so a chest, a key and a chest come out as Default, Rare and
    // Epic. After that the rarity drawn above stands.
    if (chests.SpawnedCount >= 0 && chests.SpawnedCount < 3) {
        rarity = CollectableRarity(chests.SpawnedCount);
    }
    const auto found =
        std::find_if(_collectablesList.Collectables.begin(), _collectablesList.Collectables.end(),
                     [&](const CollectableSO* item) {
                         return item->Type == kind.Type && item->Rarity == rarity;
                     });
    if (found == _collectablesList.Collectables.end()) {
        return false;
    }
    // Counted only once a definition is certain, so a failed search does not use up one of the
    // fixed first rarities.
    ++chests.SpawnedCount;
    Collectable& item = SpawnCollectable(**found);
    Place(item, digPoint, normalized, size, offset);
    item.Owner().SetEuler(Collectable::RandomTurn());
    return true;
}

void CollectablesGenerator::SpawnDigCollectable(Vec3 digPoint, Vec3 normalized, float size,
                                                float offset) {
    // Every special kind grows likelier with each ordinary draw, including kinds that could not
    // have been buried at this depth.
    for (const SpecialKind& kind : SpecialKinds()) {
        ++kind.Counter;
    }
    // Reset before the definition is looked up, so the wait starts again even when no item fits
    // and nothing is buried.
    _digWithoutSpawn = 0;
    const CollectableRarity rarity = GetRarity(digPoint.y);
    Collectable* item = GenerateCollectable(rarity, std::abs(digPoint.y));
    if (item) {
        Place(*item, digPoint, normalized, size, offset);
        UpdateLastCollectableList(*item);
    }
}

void CollectablesGenerator::Place(Collectable& item, Vec3 digPoint, Vec3 normalized, float size,
                                  float offset) {
    // The find goes beyond the dig point, along the line from the look point. With size 1, offset
    // 1.5 and an OffsetOnSpawn of 1 it lies 2 * 1.5 = 3 units further on.
    Vec3 position = digPoint + normalized * (size + 1) * offset * item.Item().OffsetOnSpawn;
    // Despite its name the setting is an upper limit on the height: at -0.5, a find worked out at
    // 0.2 is lowered to -0.5, while one at -2 stays there.
    position.y = std::min(position.y, _generatorConfig.MinimumOffsetFromGround);
    item.Owner().SetPosition(position);
}

// Legendary, epic and rare are drawn in turn; each that is not drawn grows likelier.
CollectableRarity CollectablesGenerator::GetRarity(float depth) {
    struct Chance {
        CollectableRarity Rarity;
        int& Count;
        float& Value;
    };
    // The entries refer to the members, so counts and chances changed in the loop carry over to
    // the next draw.
    const Chance chances[] = {
        {CollectableRarity::Legendary, _spawnAmountForLegendary, _chanceLegendary},
        {CollectableRarity::Epic, _spawnAmountForEpic, _chanceEpic},
        {CollectableRarity::Rare, _spawnAmountForRare, _chanceRare},
    };
    for (const Chance& chance : chances) {
        // The factor weighs on the draw only and is not stored, so a change in it takes effect at
        // once and leaves the built-up chance as it was.
        if (Random::Value() < chance.Value * ChanceFactor()) {
            chance.Count = 0;
            chance.Value = 0;
            // Returning here leaves the rarities further down untouched: an epic draw neither
            // resets nor advances the count for rare.
            return chance.Rarity;
        }
        ++chance.Count;
        // The chance starts to grow only after enough misses. After a reset, with an amount of 5
        // and an extra of 0.02, four misses leave it at 0, the fifth makes it 0.02 and the seventh
        // 0.06.
        if (chance.Count >=
            _generatorConfig.GetMinimumAmountForRarityOnDepth(chance.Rarity, depth)) {
            chance.Value += _generatorConfig.GetExtraChanceForRarityOnDepth(chance.Rarity, depth);
        }
    }
    return CollectableRarity::Default;
}

Collectable* CollectablesGenerator::GenerateCollectable(CollectableRarity rarity, float depth) {
    // The gap is counted in Default finds. After a sign stored at number 10, a minimum of 5 allows
    // the next one once the count is 16.
    const bool canBeSign = _defaultSpawned - _lastSignWithTextCollectableNumber >
                           _generatorConfig.MinOffsetBetweenSignsWithText;
    // The radar's pick-up is ready to take the moment it exists, so it is never buried: it waits
    // in its gift box in the yard.
    constexpr bool canBeRadar = false;
    const CollectableSO* config = _collectablesList.GetCollectableWithRarityAndDepth(
        rarity, _lastSpawnedCollectables, canBeSign, _canBeABattery, canBeRadar, depth, _scene);
    if (!config) {
        return nullptr;
    }
    Collectable& item = SpawnCollectable(*config);
    item.Owner().SetEuler(Collectable::RandomTurn());
    // This has to come before the sign's number is stored, so that a Default sign counts itself
    // and not towards the gap that follows it.
    if (rarity == CollectableRarity::Default) {
        ++_defaultSpawned;
    }
    if (config->Type == CollectableTypes::SignWithText) {
        _lastSignWithTextCollectableNumber = _defaultSpawned;
    }
    return &item;
}

void CollectablesGenerator::UpdateLastCollectableList(const Collectable& item) {
    _lastSpawnedCollectables.push_back(item.Item().CollectableKey());
    // One key is added per call, so dropping the oldest is enough to hold the limit: with a size
    // of 5, the sixth key pushes out the first.
    if (static_cast<float>(_lastSpawnedCollectables.size()) >
        _generatorConfig.LastCollectablesMemorySize) {
        _lastSpawnedCollectables.erase(_lastSpawnedCollectables.begin());
    }
}

// A watched ad repeats the last gift: its set drops at the player's feet, in a row ahead.
void CollectablesGenerator::OnActivateExtraGiftBox() {
    const PlayerManager* player = PlayerManager::Instance();
    if (!_lastChestReward || !player) {
        return;
    }
    const Vec3 start = player->Points().FallingCollectableTeleportPoint->Position();
    const Vec3 ahead = player->Controller().CameraTransform().Forward();
    // Counted across all entries and not per entry, so that different items share one row with
    // steps of 0.2 instead of starting on top of each other.
    int count = 0;
    for (const ChestRewardCollectable& entry : _lastChestReward->Collectables) {
        for (int copy = 0; copy < entry.Amount; ++copy) {
            Collectable& item = SpawnCollectable(*entry.Collectable);
            item.Owner().SetPosition(start + ahead * (static_cast<float>(count) * 0.2f) +
                                     Random::InsideCube() * 0.2f);
            item.Activate();
            item.EnablePhysic(true);
            item.EnableOutline();
            ++count;
        }
    }
}

// A drink was finished: the can is thrown ahead, ready to be picked up.
void CollectablesGenerator::OnSpawnEmptyCan(const CollectableSO& emptyCan, Object& point) {
    Collectable& can = SpawnCollectable(emptyCan);
    can.Owner().SetPosition(point.Position());
    can.Owner().SetRotation(point.Rotation());
    can.Activate();
    can.EnablePhysic(true);
    const PlayerManager* player = PlayerManager::Instance();
    // Without a player the can flies the way its spawn point faces.
    const Vec3 ahead = player ? player->Controller().CameraTransform().Forward() : point.Forward();
    can.AddForce(ahead * Random::Range(EmptyCanThrow));
    can.AddTorque(Random::InsideCube());
    can.EnableOutline();
}

void CollectablesGenerator::OnCollect(Collectable& item) {
    // Empty Refs are swept out along with the collected find.
    std::erase_if(_collectables, [&item](const Ref<Collectable>& listed) {
        return !listed || listed.Get() == &item;
    });
    AddToAlbum(item.Item());
    CheckToShowAlbumTutorial(item.Item().Type);
}

// A definition that is not in the list has no number, and is not entered under another's.
void CollectablesGenerator::AddToAlbum(const CollectableSO& item) {
    const std::optional<int> number = _collectablesList.GetCollectableNumber(item);
    if (!number) {
        return;
    }
    CollectablesAlbumSaveData& album = SaveSystem::Data().CollectablesAlbum;
    // The event has to be raised before Add, since its second argument tells listeners whether the
    // number was already in the album.
    raised::OnCollectItem.Raise(item, album.Contains(*number));
    album.Add(*number);
}

void CollectablesGenerator::CheckToShowAlbumTutorial(CollectableTypes type) {
    if (SaveSystem::Data().AlbumStationTutorialCompleted ||
        CollectablesList::NotForCollectionAlbum(type)) {
        return;
    }
    // With a part of 0.25 and 40 definitions the share is 10, and as the test is strict the
    // tutorial is offered from the 11th entry on. It is raised again with later finds until the
    // save marks it completed.
    const float share = GlobalConstants::PartOfCollectableListToShowAlbumTutorial *
                        static_cast<float>(_collectablesList.Collectables.size());
    if (share < static_cast<float>(SaveSystem::Data().CollectablesAlbum.Collected.size())) {
        raised::OnShowAlbumTutorial.Raise();
    }
}

void CollectablesGenerator::OnFinishLoading(SaveData& data) {
    // The position comes from the loaded data and not from _player, so it does not depend on the
    // player having been moved there yet.
    const Vec3 playerPosition{data.Location.PositionX, data.Location.PositionY,
                              data.Location.PositionZ};
    const std::vector<CollectableSaveData>& records =
        data.Collectables.GetSceneCollectables(_scene);
    _loadRoutine.Stop();
    if (!records.empty()) {
        // Set before the routine starts, so that no save can slip in between and store a
        // half-filled list.
        _isLoading = true;
        _loadRoutine = Run(LoadCollectables(playerPosition, records));
    }
    // Stopping the earlier check keeps a repeated load from leaving two loops at work on the same
    // list.
    _checkPhysicRoutine.Stop();
    _checkPhysicRoutine = Run(CheckPhysic());
    LayPredefinedCollectables();
}

void CollectablesGenerator::LayPredefinedCollectables() {
    // The second test keeps a repeated load from laying the same finds twice.
    if (SaveSystem::Data().Tutorial.IsCompleted || !_predefinedCollectables.empty()) {
        return;
    }
    for (const PredefinedFind& find : Assets::Settings<PredefinedFinds>().Of(_scene)) {
        Collectable& item = Collectable::Create(Owner(), *find.Item);
        item.Owner().SetPosition(find.At);
        item.Owner().SetEuler(Collectable::RandomTurn());
        // Hidden and held in a list of their own, these finds are neither saved nor counted in the
        // spacing test until the tutorial ends.
        item.Owner().SetActive(false);
        _predefinedCollectables.emplace_back(item);
    }
}

void CollectablesGenerator::OnSpawnPredefinedCollectables() {
    // The exchange empties the member before the loop, so a second event finds nothing left to lay
    // out.
    for (const Ref<Collectable>& item : std::exchange(_predefinedCollectables, {})) {
        if (item) {
            item->Owner().SetActive(true);
            _collectables.emplace_back(item);
            UpdateLastCollectableList(*item);
        }
    }
}

void CollectablesGenerator::OnPrepareToSave() {
    // During loading the list holds only part of the records, and writing it would replace the
    // stored ones and lose the rest.
    if (_isLoading) {
        return;
    }
    std::vector<CollectableSaveData> items;
    for (const Ref<Collectable>& item : _collectables) {
        if (!item || item->IsBone() || item->IsGift()) {
            continue;
        }
        const std::optional<int> number = _collectablesList.GetCollectableNumber(item->Item());
        if (number) {
            items.push_back({LightVector3(item->Owner().Position()),
                             LightVector3(item->Owner().Euler()), *number, item->IsStoredActive(),
                             item->IsReadyToCollect()});
        }
    }
    SaveSystem::Data().Collectables.UpdateData(_scene, std::move(items));
}

// Over several frames, the latest records only. A stored number that the list does not know is
// passed over rather than taken for another find.
Routine CollectablesGenerator::LoadCollectables(Vec3 playerPosition,
                                                std::vector<CollectableSaveData> records) {
    // The routine owns its copy of the records, so the save data may change while it waits between
    // frames.
    const size_t count = records.size();
    const size_t limit =
        static_cast<size_t>(std::max(_generatorConfig.MaxLoadedCollectablesAmount, 0));
    // With 500 records and a limit of 300 the loop starts at index 200. A limit of zero loads
    // nothing.
    for (size_t index = count > limit ? count - limit : 0; index < count; ++index) {
        const CollectableSaveData& record = records[index];
        const CollectableSO* config = _collectablesList.GetCollectableByNumber(record.Number);
        if (!config || IsSkipLoadedCollectableOfType(record, config->Type)) {
            continue;
        }
        SetupLoadedCollectable(SpawnCollectable(*config), record, playerPosition);
        // Skipped records never get here, so a run of them costs no extra frames.
        if (index % RecordsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    // From here on OnPrepareToSave writes the list again.
    _isLoading = false;
}

bool CollectablesGenerator::IsSkipLoadedCollectableOfType(const CollectableSaveData& record,
                                                          CollectableTypes type) {
    // Keys and bones are not restored whatever their state, chests and gift boxes only while
    // active, and a piggy only while it was not yet ready to collect.
    switch (type) {
        case CollectableTypes::Chest:
        case CollectableTypes::GiftBox:
            return !record.IsActive;
        case CollectableTypes::Key:
        case CollectableTypes::Bone:
            return true;
        case CollectableTypes::Piggy:
            return record.IsReadyToCollect;
        default:
            return false;
    }
}

void CollectablesGenerator::SetupLoadedCollectable(Collectable& item,
                                                   const CollectableSaveData& record,
                                                   Vec3 playerPosition) {
    item.Owner().SetPosition(record.Pos.ToVector3());
    item.Owner().SetEuler(record.Rot.ToVector3());
    item.SetStatus(record.IsActive);
    // A find that was still buried needs only its place and status; a dig has to free it again.
    if (!record.IsReadyToCollect) {
        return;
    }
    item.EnableCollider();
    item.SetReadyToCollect();
    // A ready find farther away can be taken but gets no physics yet; CheckPhysic sees to its body
    // when the player comes near.
    if (SquaredLength(item.Owner().Position() - playerPosition) < PhysicsRadius) {
        item.EnablePhysic(true);
    }
}

// Only ready finds near the player keep a body that moves.
void CollectablesGenerator::Update() {
    NudgeFromUnderfoot();
}

// A find that rolls under the player's feet, where no look can reach, is nudged out in front.
void CollectablesGenerator::NudgeFromUnderfoot() {
    if (!_player) {
        return;
    }
    const Vec3 feet = _player->Position();
    const Vec3 ahead = Flat(_player->Forward());
    for (const Ref<Collectable>& item : _collectables) {
        // A kinematic body is one that is being held still, so it cannot have rolled under the
        // feet.
        if (!item || !item->IsActive() || !item->IsReadyToCollect() || item->IsKinematic()) {
            continue;
        }
        const Vec3 offset = item->Owner().Position() - feet;
        // The horizontal part is compared squared: an offset of 0.3 and 0.2 gives 0.13, below 0.42
        // * 0.42 = 0.1764, and counts as underfoot if the height fits too.
        const bool isUnderfoot = offset.y > -Underfoot.y && offset.y < Underfoot.y &&
                                 SquaredLength(Flat(offset)) < Underfoot.x * Underfoot.x;
        if (isUnderfoot) {
            // The velocity is set and not added, so repeating this each frame does not build up
            // speed.
            item->Nudge(ahead * NudgeSpeed.x + Axis::Up * NudgeSpeed.y);
        }
    }
}

Routine CollectablesGenerator::CheckPhysic() {
    co_await Seconds(PhysicsRest);
    while (true) {
        // An index is used because the list can grow or shrink while the routine waits. An entry
        // that a removal shifts past the index is simply met on the next pass.
        for (size_t index = 0; index < _collectables.size(); ++index) {
            const Ref<Collectable> item = _collectables[index];
            if (!item || !_player) {
                continue;
            }
            if (item->IsReadyToCollect() && item->IsActive()) {
                const bool isNear =
                    SquaredLength(item->Owner().Position() - _player->Position()) < PhysicsRadius;
                // Equal values mean the body is in the wrong state: near but kinematic, or far but
                // moving. Otherwise nothing is switched.
                if (isNear == item->IsKinematic()) {
                    isNear ? item->EnableRigidbody() : item->DisableRigidbody();
                }
            }
            if (index > 0 && index % EntriesPerFrame == 0) {
                co_await NextFrame();
            }
        }
        // This wait also keeps the endless loop from spinning without a pause when the list is
        // empty.
        co_await Seconds(PhysicsRest);
    }
}
