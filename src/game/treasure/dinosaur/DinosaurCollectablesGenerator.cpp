/*
 * Decides when a bone of the location's skeleton appears and where. Loading picks the bone list
 * and clears the chance; digs then raise the chance and roll against it, while the extra-bone
 * event skips the roll. Both ways ask the save record whether a bone may come before SpawnBone
 * picks the number. Until a load has happened the complete flag is true and the list is null, so
 * neither way spawns.
 */
#include "game/treasure/dinosaur/DinosaurCollectablesGenerator.h"

#include "engine/core/Random.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"

DinosaurCollectablesGenerator::DinosaurCollectablesGenerator(SceneNames scene,
                                                             CollectablesGenerator& generator)
    : _scene(scene),
      _generator(generator),
      _lists(Assets::Settings<DinosaurBonesListsSettingsSO>()),
      _generatorConfig(Assets::Settings<CollectionsSettings>().BoneGenerator) {}

void DinosaurCollectablesGenerator::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &DinosaurCollectablesGenerator::OnLoadSave);
    Listen(events::TerrainDigRuntime::OnDig, &DinosaurCollectablesGenerator::OnDig);
    Listen(events::RewardedButtonsGroup::OnActivateExtraBone,
           &DinosaurCollectablesGenerator::OnActivateExtraBone);
}

int DinosaurCollectablesGenerator::BonesCount() const {
    return _sceneBonesList ? _sceneBonesList->BonesCount() : 0;
}

// The chance lives in memory only, and starts again at every load.
void DinosaurCollectablesGenerator::OnLoadSave(SaveData& data) {
    _sceneBonesList = _lists.GetList(_scene);
    _chanceToSpawnBone = 0;
    // A location without bones counts as complete, which lets OnDig leave early. The flag is set
    // only at load; later in the session the IsReadyToSpawn test does the refusing.
    _isDinosaurComplete =
        BonesCount() == 0 || data.Dinosaurs.IsDinosaurComplete(_scene, BonesCount());
}

void DinosaurCollectablesGenerator::OnDig(HandObjectsTypes type, Vec3 lookPoint, Vec3 digPoint,
                                          float size) {
    if (_isDinosaurComplete || TutorialStatus::IsRunning() || !_generator) {
        return;
    }
    // Depth is measured from height zero. A shallow dig neither rolls nor raises the chance.
    if (std::abs(digPoint.y) < _generatorConfig.MinimalDepthToSpawnBone) {
        return;
    }
    _chanceToSpawnBone += type == HandObjectsTypes::Bomb
                              ? _generatorConfig.ExplodeChanceIncreaseBone
                              : _generatorConfig.BaseChanceIncreaseBone;
    // With a step of 0.25 the deep digs roll against 0.25, 0.5, 0.75 and 1, so the fourth can't
    // miss.
    if (Random::Value() > _chanceToSpawnBone) {
        return;
    }
    const Vec3 away = digPoint - lookPoint;
    const Vec3 normalized = SquaredLength(away) < 1e-10f ? Vec3(0) : glm::normalize(away);
    const Vec3 candidate = digPoint + normalized * (size + 1) * _generatorConfig.BoneOffsetOfSpawn;
    // A refusal here keeps the chance that has built up, so the next deep dig rolls with an even
    // higher one.
    if (!_generator->CheckDistanceToSpawn(candidate) ||
        !SaveSystem::Data().Dinosaurs.IsReadyToSpawn(_scene, BonesCount())) {
        return;
    }
    _chanceToSpawnBone = 0;
    Collectable& bone = SpawnBone();
    // The bone's own factor is known only once it has been picked, so the offset is worked out
    // again: with size 1 and a setting of 0.5 the candidate lay 1 away, and a factor of 1.5 makes
    // that 1.5.
    Vec3 position = digPoint + normalized * (size + 1) * _generatorConfig.BoneOffsetOfSpawn *
                                   bone.Item().OffsetOnSpawn;
    // An upper limit on height: with -0.5, a bone at -0.2 is lowered to -0.5 and one at -1.3
    // stays.
    position.y = std::min(position.y, _generatorConfig.MinimumOffsetFromGround);
    bone.Owner().SetPosition(position);
    bone.Owner().SetEuler(Collectable::RandomTurn());
}

// Buried, as every find is made, until a dig frees it.
Collectable& DinosaurCollectablesGenerator::SpawnBone() {
    const int number = SaveSystem::Data().Dinosaurs.GetBoneNumberToSpawn(_scene, BonesCount());
    return _generator->SpawnCollectable(_sceneBonesList->GetBone(number));
}

void DinosaurCollectablesGenerator::OnActivateExtraBone() {
    const PlayerManager* player = PlayerManager::Instance();
    // The count has to be tested before SpawnBone, which uses the bone list without a null check.
    // The dig chance is left as it is.
    if (!player || !_generator || BonesCount() == 0 ||
        !SaveSystem::Data().Dinosaurs.IsReadyToSpawn(_scene, BonesCount())) {
        return;
    }
    Collectable& bone = SpawnBone();
    bone.Owner().SetPosition(player->Points().FallingCollectableTeleportPoint->Position());
    bone.Activate();
    bone.EnablePhysic(false);
    bone.EnableOutline();
}
