#pragma once

#include <map>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/ChestRewardListSO.h"

// How a container throws out what it holds: from a point in it, pushed up and towards the player.
struct SpillSettings {
    // In the container, from its middle.
    Vec3 From{0, 0.15f, 0};
    // Of the push, as its share towards the player and its share upwards.
    Vec2 Towards{0.8f, 1};
    // Metres a second that a find leaves at, before the draw of a factor from 0.7 to 1.5.
    float Speed = 2.4f;
    // Each find comes out this far, at most, from `From` on each axis.
    float Jitter = 0.2f;
};
FIELDS(SpillSettings, From, Towards, Speed, Jitter);

// A radar gift box stands in the yard from the start and holds the radar.
NAMED_ENUM(GiftKinds, Plain, Ad, Rewarded, Radar);
// A lid that flies off, a paper shell that bursts, a case whose lid swings up.
NAMED_ENUM(GiftOpenings, Lid, Pinata, Suitcase);

// One gift box, by the key of its find.
struct GiftBoxSettings {
    GiftKinds Kind = GiftKinds::Plain;
    GiftOpenings Opening = GiftOpenings::Lid;
    const ChestRewardListSO* RewardList = nullptr;
    // For a rewarded box while it is free: the player's first.
    const ChestRewardListSO* FirstTimeRewardList = nullptr;
    // Upward speed of the hop when it is tapped; none at 0.
    float JumpSpeed = 2.2f;
    // From the tap.
    float DisablePhysicDelay = 0.35f;
    float OpenDelay = 0.45f;
    float OpenSoundDelay = 0.4f;
    float RotationDuration = 0.25f;
    // From the open moment to the box's going.
    float DeactivateDelay = 2;
    // Where the lid of a case turns, in the model.
    Vec3 Hinge{0};
    SpillSettings Spill;
};
FIELDS(GiftBoxSettings, Kind, Opening, RewardList, FirstTimeRewardList, JumpSpeed,
       DisablePhysicDelay, OpenDelay, OpenSoundDelay, RotationDuration, DeactivateDelay, Hinge,
       Spill);

// The piggy bank, which breaks by itself once it comes free.
struct PiggySettings {
    const ChestRewardListSO* RewardList = nullptr;
    // Real seconds, from coming free to the break and from the break to its going.
    float BreakDelay = 0.7f;
    float DeactivateDelay = 5;
    // Of the push a freed find gets.
    float PushShare = 0.6f;
    // The pieces fly out from the middle at this speed.
    float ShardSpeed = 1;
    std::vector<const ::Model*> Shards;
    int ShardCount = 10;
    const Sound* BreakSound = nullptr;
    SpillSettings Spill;
};
FIELDS(PiggySettings, RewardList, BreakDelay, DeactivateDelay, PushShare, ShardSpeed, Shards,
       ShardCount, BreakSound, Spill);

// The combination lock of the safes.
struct SafeLockSettings {
    // Degrees of dial a unit of the finger's sideways drag turns.
    float RotationSpeed = 0.45f;
    int LockCount = 3;
    // Keeps the numbers this far from the bottom of the dial, and is how near counts as on one.
    int AngleOffset = 3;
    int MinDistanceBetweenAngles = 45;
    int TickSoundAngleDistance = 5;
    // Real seconds, from the last number to the door.
    float DelayBeforeFinish = 1;
    std::vector<const Sound*> TickSounds;
    float TickVolume = 0.5f;
    const Sound* UnlockPartSound = nullptr;
    const Sound* SuccessUnlockSound = nullptr;
};
FIELDS(SafeLockSettings, RotationSpeed, LockCount, AngleOffset, MinDistanceBetweenAngles,
       TickSoundAngleDistance, DelayBeforeFinish, TickSounds, TickVolume, UnlockPartSound,
       SuccessUnlockSound);

// The safe, which opens where it lies once its lock is cracked.
struct SafeSettings {
    const ChestRewardListSO* RewardList = nullptr;
    // Real seconds, from the door's opening to the safe's going.
    float DeactivateDelay = 6;
    // In the model: where the door turns, where the dial turns, and how far the lock's camera
    // stands in front of the dial.
    Vec3 DoorHinge{0};
    Vec3 Dial{0};
    const ::Model* DialModel = nullptr;
    float CameraDistance = 0.45f;
    // Degrees and seconds of the door's swing; its open moment comes part of the way.
    float DoorSwing = 105;
    float DoorTime = 0.6f;
    float OpenMoment = 0.25f;
    const Sound* DoorSound = nullptr;
    SafeLockSettings Lock;
    SpillSettings Spill;
};
FIELDS(SafeSettings, RewardList, DeactivateDelay, DoorHinge, Dial, DialModel, CameraDistance,
       DoorSwing, DoorTime, OpenMoment, DoorSound, Lock, Spill);

// What the containers share: their sounds and effects, and each kind's numbers.
struct ContainersSettings {
    static constexpr const char* AssetFile = "tuning/containers.json";

    std::map<std::string, GiftBoxSettings> Gifts;
    PiggySettings Piggy;
    SafeSettings Safe;
    const Sound* GiftOpenSound = nullptr;
    const Sound* GiftBurstSound = nullptr;
    const ParticleEffect* OpenFx = nullptr;
    const ParticleEffect* ConfettiFx = nullptr;
    // The gift box that stands in the yard until the radar is owned.
    const CollectableSO* RadarGift = nullptr;

    // Of the find of that key, which must be a gift box.
    const GiftBoxSettings& Gift(const std::string& key) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ContainersSettings, Gifts, Piggy, Safe, GiftOpenSound, GiftBurstSound, OpenFx, ConfettiFx,
       RadarGift);
