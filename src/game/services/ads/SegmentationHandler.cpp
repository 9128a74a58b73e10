/*
 * Picks an ad segment for the player from the figures in the save. Each finished load turns the
 * saved analytics into four numbers, walks the rules of the settings asset in order, and raises an
 * event with the interstitial settings of the first rule that passes. The list must hold at least
 * one entry, which is checked when the asset is read.
 */
#include "game/services/ads/SegmentationHandler.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/records/SaveData.h"

bool AdBehaviourParameter::IsComparsionSuccessful(int value) const {
    switch (Comparsion) {
        case ComparsionTypes::Less:
            return value < Value;
        case ComparsionTypes::LessOrEqual:
            return value <= Value;
        case ComparsionTypes::Equal:
            return value == Value;
        case ComparsionTypes::GreaterOrEqual:
            return value >= Value;
        case ComparsionTypes::Greater:
            return value > Value;
    }
    return false;
}

AdBehaviourData AdBehaviourData::Of(const AnalyticsData& analytics) {
    const int hours = analytics.Playtime / 3600;
    // Whole hours, but at least 1, so a new player causes no division by zero. The quotient drops
    // its fraction: 9000 seconds and 7 rewarded ads give 7 / 2 = 3.
    const int divisor = hours > 1 ? hours : 1;
    return {analytics.Playtime, analytics.SessionCount, analytics.RewardedCount / divisor,
            analytics.IAPCount};
}

bool AdBehaviour::IsEqual(const AdBehaviourData& data) const {
    return Playtime.IsComparsionSuccessful(data.Playtime) &&
           Sessions.IsComparsionSuccessful(data.Session) &&
           RVPerHour.IsComparsionSuccessful(data.Rewarded) && IAP.IsComparsionSuccessful(data.IAP);
}

const AdBehaviourSettings& AdBehaviourList::GetBehaviour(const AdBehaviourData& data) const {
    // Entry 0 is the fallback, so the search starts at 1. Where several rules pass, the earlier
    // one wins.
    for (size_t rule = 1; rule < Behaviours.size(); ++rule) {
        if (Behaviours[rule].Behaviour.IsEqual(data)) {
            return Behaviours[rule];
        }
    }
    return Behaviours.front();
}

void AdBehaviourList::AfterRead(const JsonIn& in) {
    in.Require(!Behaviours.empty(), "the default segment comes first");
}

void SegmentationHandler::Build(Object& scene) {
    scene.AddChild("SegmentationHandler").Attach<SegmentationHandler>();
}

void SegmentationHandler::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, [](SaveData& data) {
        const AdBehaviourData figures = AdBehaviourData::Of(data.Analytics);
        events::SegmentationHandler::OnSetInterstitialConfig.Raise(
            Assets::Settings<AdBehaviourList>().GetBehaviour(figures).Config);
    });
}
