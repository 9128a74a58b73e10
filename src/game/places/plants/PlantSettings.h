#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/Localization.h"
#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "game/catalogue/CollectableSO.h"
#include "game/catalogue/PriceData.h"
#include "game/common/GlobalConstants.h"

// One kind of plant: how it looks at each stage, how long each stage takes, what the watering
// that starts it costs, and what it gives when it is harvested.
struct PlantSettingSO {
    // The numerals of the stages, as the cursor shows them.
    static constexpr std::array<const char*, GlobalConstants::MaxPlantLevel> Levels = {"I", "II",
                                                                                       "III"};

    PlantTypes Type = PlantTypes::Pepper;
    // Models, drawn as icons.
    std::string SeedIcon;
    std::string PlantIcon;
    TextKey NameCode;
    // Seconds of each stage, and the price of the watering that starts it.
    std::vector<float> StageTimers;
    std::vector<PriceData> PourPrices;
    // The plant at each stage; the last stays once it is grown.
    std::vector<const Model*> Stages;
    // Where the produce hangs on the grown plant, one find at each.
    std::vector<Vec3> ProducePoints;
    const CollectableSO* Collectable = nullptr;

    float GetStageTimer(int level) const { return ClampedAt(StageTimers, level); }
    PriceData GetPourPrice(int level) const { return ClampedAt(PourPrices, level); }
    const Model& GetStageModel(int level) const { return *ClampedAt(Stages, level); }
    std::string GetLocalizedName() const { return NameCode.Text(); }

    void AfterRead(const JsonIn& in) const;
};
FIELDS(PlantSettingSO, Type, SeedIcon, PlantIcon, NameCode, StageTimers, PourPrices, Stages,
       ProducePoints, Collectable);

struct PlantListSettingsSO {
    std::vector<PlantSettingSO> Plants;

    // The first of that kind; null when there is none.
    const PlantSettingSO* Find(PlantTypes type) const;
    std::string GetLocalizedName(PlantTypes type) const;
};
FIELDS(PlantListSettingsSO, Plants);

// What a rewarded fertilize does to the stage that is growing.
struct PlantSystemSettingsSO {
    // The share of the stage's time that the prompt promises to save.
    int RewardedPercent = 50;
    // Below this many seconds left the fertilize finishes the stage; from here up it doubles the
    // bed's speed.
    int RewardedToCompleteSeconds = 300;

    bool FinishesStage(float timer) const { return timer < RewardedToCompleteSeconds; }
};
FIELDS(PlantSystemSettingsSO, RewardedPercent, RewardedToCompleteSeconds);

// A collider given as its centre's height, its radius and its height.
struct PlantBedReach {
    Vec3 Start{0.45f, 0.85f, 1.7f};
    Vec3 Finished{0.7f, 0.85f, 2.0f};
};
FIELDS(PlantBedReach, Start, Finished);

// The garden: its kinds, its beds and its sounds, and the HUD's timings.
struct PlantSettings {
    static constexpr const char* AssetFile = "tuning/plants.json";

    PlantSystemSettingsSO System;
    PlantListSettingsSO List;
    // From the yard's spot for the beds, turned with it.
    std::vector<Vec3> Beds;
    PlantBedReach Reach;
    // The bed's soil: dry, watered and fertilized.
    const Model* Bed = nullptr;
    const Model* WetBed = nullptr;
    const Model* FertilizedBed = nullptr;
    // Shown over a plant that grows faster than its kind.
    const Model* FertilizeSign = nullptr;
    const Sound* Pour = nullptr;
    const Sound* Fertilize = nullptr;
    const Sound* Upgrade = nullptr;
    const Sound* Collect = nullptr;
    // Seconds: the seeds panel fades in and out over the first and stays the second.
    float SeedsAppearTime = 0.3f;
    float SeedsShowTime = 2.5f;
    // Seconds: a timer's line on its effect fades over the first and stays the second.
    float EffectInfoFade = 0.3f;
    float EffectInfoShow = 3;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(PlantSettings, System, List, Beds, Reach, Bed, WetBed, FertilizedBed, FertilizeSign, Pour,
       Fertilize, Upgrade, Collect, SeedsAppearTime, SeedsShowTime, EffectInfoFade, EffectInfoShow);
