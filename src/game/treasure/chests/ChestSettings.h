#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/ChestRewardListSO.h"

// The chests that stand in the yard, their opening and their spill, and the keys' panel.
struct ChestSettings {
    static constexpr const char* AssetFile = "tuning/chests.json";

    const ChestRewardListSO* RewardList = nullptr;
    // A chest of each rarity, Default, Rare and Epic, as it stands in the zone; its "lid" opens.
    std::vector<const ::Model*> Models;
    // Of the find's model, which the zone shows larger.
    float Scale = 2.2f;
    // In the model: where the lid turns, and how far back it swings, in degrees and seconds.
    Vec3 Hinge{0, 0.1f, 0.1f};
    float LidSwing = 110;
    float LidTime = 0.45f;
    // In the chest's own space: where the loot comes out, and the point it is thrown towards.
    Vec3 SpawnPoint{0, 0.35f, 0};
    Vec3 PushForcePoint{0, 1.2f, -1.5f};
    // Half-widths of each item's random offset, along the world x and z axes.
    Vec2 SpawnRandomOffsetRange{0.12f, 0.12f};
    // Real seconds from the tap to the first item; game seconds after each item.
    float DelayToOpenSignal = 0.6f;
    float DelayBetweenSpawn = 0.18f;
    // Metres a second that an item leaves at, before the draw of a factor from 0.7 to 1.5.
    float ForceAppliedToSpawn = 2.6f;
    // From the lid's closing to the chest's going, and how long it shrinks for.
    float DeactivateDelay = 0.8f;
    float ShrinkTime = 0.35f;
    const Sound* OpenSound = nullptr;
    const Sound* CloseSound = nullptr;
    const ParticleEffect* OpenFx = nullptr;
    // The panel of the keys: its fade, and how long it stays.
    float KeysAppearTime = 0.3f;
    float KeysShowTime = 2.5f;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ChestSettings, RewardList, Models, Scale, Hinge, LidSwing, LidTime, SpawnPoint,
       PushForcePoint, SpawnRandomOffsetRange, DelayToOpenSignal, DelayBetweenSpawn,
       ForceAppliedToSpawn, DeactivateDelay, ShrinkTime, OpenSound, CloseSound, OpenFx,
       KeysAppearTime, KeysShowTime);
