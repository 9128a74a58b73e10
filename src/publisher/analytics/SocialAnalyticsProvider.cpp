/*
 * Starts the platform's social event service when the settings turn it on, and marks this provider
 * initialized once the service runs.
 */
#include "publisher/analytics/SocialAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace publisher {

void SocialAnalyticsProvider::InitializeOnCreate() {
    IsInitialized = false;
    IsEnabled = Settings && Settings->isSocialSdkActive;
    if (!IsEnabled) {
        return;
    }
    platform::SocialEvents& social = platform::SocialEvents::Get();
    if (social.IsStarted()) {
        social.ActivateApp();
        IsInitialized = true;
        return;
    }
    // The callback may come after this provider has gone, so it holds a Ref and leaves everything
    // alone when that is null.
    Ref<SocialAnalyticsProvider> self(*this);
    social.Start([self](bool isStarted) {
        if (!self.Get()) {
            return;
        }
        if (isStarted) {
            platform::SocialEvents::Get().ActivateApp();
        } else {
            Log::Warning("Failed to Initialize the social SDK");
        }
        self->IsInitialized = isStarted;
    });
}

bool SocialAnalyticsProvider::Decline() {
    Log::Debug("Not realize for social analytics");
    return false;
}

}  // namespace publisher
