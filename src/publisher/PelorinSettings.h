#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "platform/Mediation.h"

namespace publisher {

// The ids of one kind of ad at the mediation, for players of any age and for the young.
struct AdUnitIds {
    std::string Android;
    std::string AndroidAgeRestriction;
    std::string IOS;
    std::string IOSAgeRestriction;
};
FIELDS(AdUnitIds, Android, AndroidAgeRestriction, IOS, IOSAgeRestriction);

// The publisher's settings for all its services. A field that the file leaves out keeps its value
// here.
struct PelorinSettings {
    static constexpr const char* AssetFile = "publisher/settings.json";

    std::string privacyPolicy;
    bool neverSleep = true;
    int sleepTimeout = 0;
    bool isAdsServiceLogging = false;
    float firstSessionInterstitialPlayCooldown = 120;
    float interstitialPlayCooldown = 60;
    bool isDropIntTimerAfterRewarded = false;
    bool isAppOpenAdsActive = false;
    float appOpenAdsCooldown = 60;
    std::string appOpenPlacement;
    bool isAddVersionToPlacement = false;
    bool isShowBannerOnStartAutomatically = false;

    bool isMediationActive = true;
    bool useAgeRestrictionKeys = true;
    AdUnitIds interstitialAdUnitIds{
        "YOUR_INTERSTITIAL_AD_UNIT_ID", "YOUR_INTERSTITIAL_AD_UNIT_ID_AGE",
        "YOUR_INTERSTITIAL_AD_UNIT_ID", "YOUR_INTERSTITIAL_AD_UNIT_ID_AGE"};
    AdUnitIds rewardedAdUnitIds{"YOUR_REWARDED_AD_UNIT_ID", "YOUR_REWARDED_AD_UNIT_ID_AGE",
                                "YOUR_REWARDED_AD_UNIT_ID", "YOUR_REWARDED_AD_UNIT_ID_AGE"};
    AdUnitIds bannerAdUnitIds{"YOUR_BANNER_AD_UNIT_ID", "YOUR_BANNER_AD_UNIT_ID_AGE",
                              "YOUR_BANNER_AD_UNIT_ID", "YOUR_BANNER_AD_UNIT_ID_AGE"};
    // The banner's placeholders until the file names its own.
    AdUnitIds appOpenAdUnitIds{"YOUR_BANNER_AD_UNIT_ID", "YOUR_BANNER_AD_UNIT_ID_AGE",
                               "YOUR_BANNER_AD_UNIT_ID", "YOUR_BANNER_AD_UNIT_ID_AGE"};
    // Identifies the app at the mediation; a setting of each build, empty as shipped.
    std::string mediationSdkKey;
    bool isMediationOpenAdsActive = false;
    Color bannerBackgroundColor{0, 0, 1, 1};
    bool isDisableBannerAutoRefresh = false;
    bool isBannerAdaptive = false;
    platform::BannerPosition mediationBannerPosition = platform::BannerPosition::BottomCenter;
    int bannerWidth = 320;

    bool isAppAnalyticsActive = true;
    // Identifies the app at the app-analytics service; a setting of each build.
    std::string appAnalyticsApiKey;
    bool exceptionReporting = true;
    int sessionTimeoutSec = 120;
    bool locationTracking = false;
    bool logs = false;
    bool handleFirstActivationAsUpdate = false;
    bool statisticSending = true;

    bool isAttributionActive = true;
    std::string storeType = "googleplay";
    // Empty as shipped, and then the build's own key stands in.
    std::string attributionApiKeyAndroid;
    std::string attributionApiKeyIos;
    bool requestATT = false;
    bool sendSKAD = false;
    bool isSubscribeMediationImpressions = true;
    bool isAppAnalyticsImportAttributionInfo = true;

    bool isSocialSdkActive = true;
    bool isEventAnalyticsActive = true;
};
FIELDS(PelorinSettings, privacyPolicy, neverSleep, sleepTimeout, isAdsServiceLogging,
       firstSessionInterstitialPlayCooldown, interstitialPlayCooldown, isDropIntTimerAfterRewarded,
       isAppOpenAdsActive, appOpenAdsCooldown, appOpenPlacement, isAddVersionToPlacement,
       isShowBannerOnStartAutomatically, isMediationActive, useAgeRestrictionKeys,
       interstitialAdUnitIds, rewardedAdUnitIds, bannerAdUnitIds, appOpenAdUnitIds, mediationSdkKey,
       isMediationOpenAdsActive, bannerBackgroundColor, isDisableBannerAutoRefresh,
       isBannerAdaptive, mediationBannerPosition, bannerWidth, isAppAnalyticsActive,
       appAnalyticsApiKey, exceptionReporting, sessionTimeoutSec, locationTracking, logs,
       handleFirstActivationAsUpdate, statisticSending, isAttributionActive, storeType,
       attributionApiKeyAndroid, attributionApiKeyIos, requestATT, sendSKAD,
       isSubscribeMediationImpressions, isAppAnalyticsImportAttributionInfo, isSocialSdkActive,
       isEventAnalyticsActive);

}  // namespace publisher
