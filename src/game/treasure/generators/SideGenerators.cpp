/*
 * Puts out the finds that come beside the ordinary ones. The gift box and gem generators both
 * listen to digs: each tests its own conditions, extends the line from the eye past the dig, asks
 * CheckDistanceToSpawn about the point reached, and only then spawns a find and buries it. The
 * ground gift generator ignores digs and runs on a timer, which starts once the tutorial is done
 * and again when the box is opened or no ad is ready.
 */
#include "game/treasure/generators/SideGenerators.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/treasure/CollectablesGenerator.h"

namespace {

constexpr float DepthBand = 10;
const Vec2 GroundGiftDelayFactor{0.8f, 1.2f};

// From the eye through the dig, unchanged, as these finds are placed.
Vec3 AwayFromEye(Vec3 lookPoint, Vec3 digPoint) {
    const Vec3 away = digPoint - lookPoint;
    // Points closer than about 0.00001 apart give no usable direction, and normalizing a zero
    // vector would yield NaN. A zero direction leaves the find at the dig itself.
    return SquaredLength(away) < 1e-10f ? Vec3(0) : glm::normalize(away);
}

// Buried past the dig, never higher than finds are ever buried.
void Bury(Collectable& item, Vec3 at, float highest) {
    // Heights below ground are negative, so the smaller one is the deeper: with a limit of -1, a
    // height of -0.4 becomes -1 while -5 stays.
    at.y = std::min(at.y, highest);
    item.Owner().SetPosition(at);
    item.Owner().SetEuler(Collectable::RandomTurn());
}

}  // namespace

GiftBoxCollectablesGenerator::GiftBoxCollectablesGenerator(CollectablesGenerator& generator)
    : _generator(generator),
      _settings(Assets::Settings<SideGeneratorsSettings>()),
      _generatorConfig(Assets::Settings<GeneratorSettingsSO>()) {}

void GiftBoxCollectablesGenerator::OnEnable() {
    Listen(events::TerrainDigRuntime::OnDig, &GiftBoxCollectablesGenerator::OnDig);
    Listen(events::AdsSystem::OnShowInterstitial,
           [this](InterstitialPlacementTypes) { OpenWindow(); });
    Listen(events::Tutorial::OnFinishTutorial, &GiftBoxCollectablesGenerator::OpenWindow);
}

// Starts the wait afresh and allows one box. Allowances don't add up: two interstitials with no
// box buried between them still give one box.
void GiftBoxCollectablesGenerator::OpenWindow() {
    _lastInterstitialTimer = Time::Now();
    _isGiftBoxSpawned = false;
}

void GiftBoxCollectablesGenerator::OnDig(HandObjectsTypes, Vec3 lookPoint, Vec3 digPoint,
                                         float size) {
    const AdsSystem* ads = AdsSystem::Instance();
    // Depth is a negative height, so with the default of -3 a dig at -2 is refused and one at -3.5
    // passes.
    if (TutorialStatus::IsRunning() || !SaveSystem::Ads().IsAdsEnabled || !ads ||
        !ads->IsReadyToShowInterstitial() || digPoint.y > _settings.MinimumDigDepth) {
        return;
    }
    // With the default of 60, a dig 59 seconds after the window opened is refused and one at 60
    // passes.
    if (Time::Now() - _lastInterstitialTimer < _settings.SpawnAfterInterCooldown ||
        _isGiftBoxSpawned || !_generator) {
        return;
    }
    const Vec3 normalized = AwayFromEye(lookPoint, digPoint);
    const Vec3 candidate =
        digPoint + (size + 1) * normalized * _settings.GiftBoxes.front()->OffsetOnSpawn;
    // The flag is still down here, so a refused point costs nothing and the next dig tries again.
    if (!_generator->CheckDistanceToSpawn(candidate)) {
        return;
    }
    SpawnGiftBox(digPoint, normalized, size);
    _isGiftBoxSpawned = true;
}

void GiftBoxCollectablesGenerator::SpawnGiftBox(Vec3 digPoint, Vec3 normalized, float size) {
    const int last = static_cast<int>(_settings.GiftBoxes.size()) - 1;
    // A dig at -14 gives 1.4 and entry 1, one at -16 gives 1.6 and entry 2. Digs deeper than the
    // list covers take the last entry; the list must not be empty, which AfterRead checks.
    const int band = std::clamp(RoundToInt(std::abs(digPoint.y) / DepthBand), 0, last);
    const CollectableSO& config = *_settings.GiftBoxes[band];
    Collectable& item = _generator->SpawnCollectable(config);
    // Bigger digs push the box further: size 0.5 with an offset of 2 puts it 3 past the dig point.
    Bury(item, digPoint + normalized * (size + 1) * config.OffsetOnSpawn,
         _generatorConfig.MinimumOffsetFromGround);
}

GroundGiftCollectablesGenerator::GroundGiftCollectablesGenerator(CollectablesGenerator& generator,
                                                                 Object& pointToSpawn)
    : _generator(generator),
      _pointToSpawn(pointToSpawn),
      _settings(Assets::Settings<SideGeneratorsSettings>()) {}

const Collectable* GroundGiftCollectablesGenerator::GroundGift() const {
    return _groundGiftBox.Get();
}

void GroundGiftCollectablesGenerator::OnEnable() {
    // A player whose tutorial was finished in an earlier session gets the timer on loading; a new
    // player gets it from OnFinishTutorial.
    Listen(events::SaveSystem::OnFinishLoading, [this](const SaveData& data) {
        if (data.Tutorial.IsCompleted) {
            ScheduleSpawn();
        }
    });
    Listen(events::Tutorial::OnFinishTutorial, &GroundGiftCollectablesGenerator::ScheduleSpawn);
    Listen(events::RV_CollectableGift::OnOpenRewardedGift, [this] {
        // With no box standing, a timer already running is left to finish instead of being started
        // over.
        if (_groundGiftBox) {
            RemoveGroundGift();
            ScheduleSpawn();
        }
    });
}

void GroundGiftCollectablesGenerator::ScheduleSpawn() {
    // Replacing the old timer keeps at most one spawn pending. The default of 45 seconds becomes
    // anything from 36 to 54.
    _spawn.Stop();
    _spawn = After(_settings.DelayToSpawnGroundGift * Random::Range(GroundGiftDelayFactor),
                   [this] { SpawnGroundGift(); });
}

// Without an ad to be had, the box would only stand there shut; it waits for one.
void GroundGiftCollectablesGenerator::SpawnGroundGift() {
    const AdsSystem* ads = AdsSystem::Instance();
    if (!ads || !ads->IsReadyToShowRewarded() || !_generator) {
        // Readiness is looked at only when the timer ends, so an ad that arrives meanwhile waits
        // out the rest of a full delay.
        ScheduleSpawn();
        return;
    }
    if (_groundGiftBox) {
        RemoveGroundGift();
    }
    Collectable& gift = _generator->SpawnCollectable(*_settings.GroundGift);
    gift.Owner().SetPosition(_pointToSpawn->Position());
    gift.Owner().SetRotation(_pointToSpawn->Rotation());
    gift.EnablePhysic(true);
    _groundGiftBox = gift;
}

// The generator forgets it; a box that is being opened is left to finish.
void GroundGiftCollectablesGenerator::RemoveGroundGift() {
    Collectable& gift = *_groundGiftBox;
    // The reference is cleared before the event is raised, so listeners that call GroundGift get
    // null and not the box on its way out.
    _groundGiftBox = {};
    events::GroundGiftCollectablesGenerator::OnDestroyGroundCollectable.Raise(gift);
    if (gift.IsReadyToCollect() && gift.IsActive()) {
        gift.Owner().Destroy();
    }
}

HardCurrencyCollectablesGenerator::HardCurrencyCollectablesGenerator(
    CollectablesGenerator& generator)
    : _generator(generator),
      _settings(Assets::Settings<SideGeneratorsSettings>()),
      _generatorConfig(Assets::Settings<GeneratorSettingsSO>()) {}

void HardCurrencyCollectablesGenerator::OnEnable() {
    Listen(events::TerrainDigRuntime::OnDig, &HardCurrencyCollectablesGenerator::OnDig);
}

void HardCurrencyCollectablesGenerator::OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint,
                                              float size) {
    if (TutorialStatus::IsRunning() ||
        std::abs(digPoint.y) < _generatorConfig.MinimalDepthToSpawnHardCurrency || !_generator) {
        return;
    }
    // The chance grows before the roll and is kept when the roll fails: with a step of 0.01, the
    // third dig rolls against 0.03. Digs that are too shallow have returned already and add
    // nothing.
    _chanceToSpawnHardCurrency += type == HandObjectsTypes::Bomb
                                      ? _generatorConfig.ExplodeChanceIncreaseHardCurrency
                                      : _generatorConfig.BaseChanceIncreaseHardCurrency;
    if (Random::Value() > _chanceToSpawnHardCurrency) {
        return;
    }
    const Vec3 normalized = AwayFromEye(lookPoint, digPoint);
    const Vec3 candidate =
        digPoint + (size + 1) * normalized * _generatorConfig.HardCurrencyOffsetOfSpawn;
    // The chance is reset only when gems are really buried; after a refused point it stays, and
    // the next dig rolls with a higher one.
    if (_generator->CheckDistanceToSpawn(candidate)) {
        SpawnHardCurrency(digPoint, normalized, size);
        _chanceToSpawnHardCurrency = 0;
    }
}

void HardCurrencyCollectablesGenerator::SpawnHardCurrency(Vec3 digPoint, Vec3 normalized,
                                                          float size) {
    const CollectableSO& config = *_settings.HardCurrency;
    Collectable& item = _generator->SpawnCollectable(config);
    Bury(item,
         digPoint + normalized * (size + 1) * _generatorConfig.HardCurrencyOffsetOfSpawn *
                        config.OffsetOnSpawn,
         _generatorConfig.MinimumOffsetFromGround);
}
