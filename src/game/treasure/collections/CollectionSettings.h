#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/WorldTypes.h"

struct SceneCollectionReward {
    SceneNames Scene = SceneNames::Game;
    // Money.
    int Reward = 0;
};
FIELDS(SceneCollectionReward, Scene, Reward);

// What completing a collection pays in each location.
struct CollectionRewardSettings {
    std::vector<SceneCollectionReward> Rewards;

    // 0 for a location that is not listed.
    int GetReward(SceneNames scene) const;
};
FIELDS(CollectionRewardSettings, Rewards);

struct CollectionAlbumSettings {
    // Degrees the preview turns for a unit of interface dragged.
    float RotationCoefficient = 0.75f;
    // A swipe turns the page when it is quicker than this, in seconds, and longer than this share
    // of the screen's width.
    float SwipeTime = 3;
    float SwipeShare = 0.2f;
    const Sound* TurnPage = nullptr;
};
FIELDS(CollectionAlbumSettings, RotationCoefficient, SwipeTime, SwipeShare, TurnPage);

// How the dinosaur station lays a bone. Distances called squared are compared with the square of
// the distance; offsets are in the placing camera's own axes.
struct DinosaurStationSettingsSO {
    // From the bone's place to the placing camera, before the stand's heading turns it.
    Vec3 CameraDeltaPosition{-1.33f, 1.33f, 1.33f};
    // The largest start offset of the loose bone from its place; at least half of it is taken.
    Vec3 BoneOffsetPosition{0.8645f, 0.4655f, 0};
    // How far from the camera's axis the bone can be dragged.
    Vec3 BoneOffsetLimits{1.463f, 0.931f, 0};
    float CorrectPositionLimit = 0.006f;
    float CorrectMagnetDuration = 0.5f;
    float CameraFlyingDuration = 0.3f;
    float ShowInstalledBoneDuration = 0.4f;
    float InstalledBoneOffset = -2;
    float CheckCompletionDelay = 0.5f;
    float EnableCompletionUIDelay = 2;
    // Interface units of a drag to metres of the bone, and how quickly the bone catches up.
    float PlacingSensitivity = 1.6f;
    float PlacingLerp = 14;
    // Interface units of a drag to degrees of the watch camera.
    float RotationSensitivity = 0.25f;
    // Degrees the watch camera may tilt either way.
    float WatchTiltLimit = 35;
    float HowToPlaceLessonDuration = 3;
    float AlphaDuration = 0.3f;
    const Sound* PlaceBone = nullptr;
    const Sound* CompleteCollection = nullptr;
    const ParticleEffect* CompleteFx = nullptr;
};
FIELDS(DinosaurStationSettingsSO, CameraDeltaPosition, BoneOffsetPosition, BoneOffsetLimits,
       CorrectPositionLimit, CorrectMagnetDuration, CameraFlyingDuration, ShowInstalledBoneDuration,
       InstalledBoneOffset, CheckCompletionDelay, EnableCompletionUIDelay, PlacingSensitivity,
       PlacingLerp, RotationSensitivity, WatchTiltLimit, HowToPlaceLessonDuration, AlphaDuration,
       PlaceBone, CompleteCollection, CompleteFx);

// How bones are buried as the player digs.
struct DinosaurBoneGeneratorSettingsSO {
    // No bone lies higher than this.
    float MinimumOffsetFromGround = -0.6f;
    float MinimalDepthToSpawnBone = 1;
    float BaseChanceIncreaseBone = 0.1f;
    float ExplodeChanceIncreaseBone = 0.2f;
    float BoneOffsetOfSpawn = 2;
};
FIELDS(DinosaurBoneGeneratorSettingsSO, MinimumOffsetFromGround, MinimalDepthToSpawnBone,
       BaseChanceIncreaseBone, ExplodeChanceIncreaseBone, BoneOffsetOfSpawn);

// The album, the skeleton and what completing them pays.
struct CollectionsSettings {
    static constexpr const char* AssetFile = "tuning/collections.json";

    CollectionRewardSettings AlbumRewards;
    CollectionRewardSettings DinosaurRewards;
    CollectionAlbumSettings Album;
    DinosaurStationSettingsSO Station;
    DinosaurBoneGeneratorSettingsSO BoneGenerator;
    // The completion window's fades, in seconds, and the shade over its locked doubled claim.
    float CompleteWindowFade = 0.3f;
    float LockedShadeAlpha = 0.55f;
    // The notice of a new find on the play screen.
    float ThoughtAppear = 0.25f;
    float ThoughtShow = 2.2f;
    float ThoughtHide = 0.4f;
};
FIELDS(CollectionsSettings, AlbumRewards, DinosaurRewards, Album, Station, BoneGenerator,
       CompleteWindowFade, LockedShadeAlpha, ThoughtAppear, ThoughtShow, ThoughtHide);
