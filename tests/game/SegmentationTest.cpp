/*
 * Checks how a count of rewarded ads becomes an hourly rate and how a list of rules picks the ad
 * behaviour, both on plain values without the engine.
 */
#include <gtest/gtest.h>

#include "game/services/ads/SegmentationHandler.h"

TEST(Segmentation, RewardedAdsAreCountedAnHourWithTheFirstTwoHoursAsOne) {
    // Below two hours the count stands as it is: 7199 seconds gives 10. From there it is divided
    // by the hours: 10 / 2 = 5 and 10 / 10 = 1. Zero playtime also gives 10.
    const std::pair<int, int> cases[] = {{7199, 10}, {7200, 5}, {36000, 1}, {0, 10}};
    for (const auto& [playtime, perHour] : cases) {
        const AnalyticsData analytics{.Playtime = playtime, .RewardedCount = 10};
        EXPECT_EQ(AdBehaviourData::Of(analytics).Rewarded, perHour) << playtime;
    }
}

TEST(Segmentation, TheFirstRuleAfterTheDefaultThatHoldsWinsAndAnUnknownComparisonNeverDoes) {
    const auto rule = [](AdBehaviourSegmentTypes type, ComparsionTypes comparison, int iap,
                         int cooldown) {
        // At least zero holds for counts left at zero, so the last condition alone decides.
        const AdBehaviourParameter any{ComparsionTypes::GreaterOrEqual, 0};
        return AdBehaviourSettings{{type, any, any, any, {comparison, iap}}, {cooldown, 0}};
    };
    const AdBehaviourList list{
        {rule(AdBehaviourSegmentTypes::Default, ComparsionTypes::Less, 0, 1),
         rule(AdBehaviourSegmentTypes::IAP_NoRV, static_cast<ComparsionTypes>(7), 0, 2),
         rule(AdBehaviourSegmentTypes::IAP_SmallRV, ComparsionTypes::Greater, 0, 3),
         rule(AdBehaviourSegmentTypes::IAP_LargeRV, ComparsionTypes::Greater, 0, 4)}};
    // With 2, both Greater rules hold and the earlier one gives 3; the rule with comparison 7
    // would have given 2.
    EXPECT_EQ(list.GetBehaviour({.IAP = 2}).Config.InterstitialCooldown, 3);
    EXPECT_EQ(list.GetBehaviour({.IAP = 0}).Config.InterstitialCooldown, 1)
        << "the default, untested";
}
