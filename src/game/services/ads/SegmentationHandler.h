#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "game/foundation/SingletonBehaviour.h"
#include "game/records/AnalyticsData.h"

NAMED_ENUM(AdBehaviourSegmentTypes, Default, NoIAP_NoRV, NoIAP_SmallRV, NoIAP_MediumRV,
           NoIAP_LargeRV, IAP_NoRV, IAP_SmallRV, IAP_MediumRV, IAP_LargeRV);
NAMED_ENUM(ComparsionTypes, Less, LessOrEqual, Equal, GreaterOrEqual, Greater);

struct AdBehaviourParameter {
    ComparsionTypes Comparsion = ComparsionTypes::GreaterOrEqual;
    int Value = 0;

    bool IsComparsionSuccessful(int value) const;
};
FIELDS(AdBehaviourParameter, Comparsion, Value);

// The four figures that a player is sorted by.
struct AdBehaviourData {
    int Playtime = 0;
    int Session = 0;
    // Rewarded ads an hour, the first two hours counting as one.
    int Rewarded = 0;
    int IAP = 0;

    static AdBehaviourData Of(const AnalyticsData& analytics);
};

// One rule: the segment of a player whose four figures all pass.
struct AdBehaviour {
    AdBehaviourSegmentTypes Type = AdBehaviourSegmentTypes::Default;
    AdBehaviourParameter Playtime;
    AdBehaviourParameter Sessions;
    AdBehaviourParameter RVPerHour;
    AdBehaviourParameter IAP;

    bool IsEqual(const AdBehaviourData& data) const;
};
FIELDS(AdBehaviour, Type, Playtime, Sessions, RVPerHour, IAP);

struct AdBehaviourInterstitialConfig {
    int InterstitialCooldown = 0;
    int AdPauseCooldown = 360;
};
FIELDS(AdBehaviourInterstitialConfig, InterstitialCooldown, AdPauseCooldown);

struct AdBehaviourSettings {
    AdBehaviour Behaviour;
    AdBehaviourInterstitialConfig Config;
};
FIELDS(AdBehaviourSettings, Behaviour, Config);

// The rules in order; the first is the default and is never tested.
struct AdBehaviourList {
    static constexpr const char* AssetFile = "tuning/ad_segments.json";

    std::vector<AdBehaviourSettings> Behaviours;

    const AdBehaviourSettings& GetBehaviour(const AdBehaviourData& data) const;
    void AfterRead(const JsonIn& in);
};
FIELDS(AdBehaviourList, Behaviours);

// Sorts the player into an ad segment at every load and announces that segment's interstitial
// settings. Nothing takes them up yet: the ads service keeps its own cooldowns.
class SegmentationHandler final : public SingletonBehaviourDontDestroy<SegmentationHandler> {
public:
    static void Build(Object& scene);

private:
    void OnEnable() override;
};
