#pragma once

#include "publisher/analytics/AnalyticsTypes.h"

namespace publisher {

class IAnalyticsService;

// Base of what feeds the analytics hub from elsewhere in the publisher's services.
class AnalyticsController {
public:
    virtual ~AnalyticsController() = default;

    // The providers it sends to.
    virtual AnalyticsProviderType ProviderType() const = 0;
    virtual void Initialize(IAnalyticsService& analyticsService) {
        AnalyticsService = &analyticsService;
    }
    virtual void DeInitialize() {}

    bool IsInitialized = false;

protected:
    IAnalyticsService* AnalyticsService = nullptr;
};

}  // namespace publisher
