#pragma once

#include <string>

#include "engine/core/Service.h"

namespace platform {

// The design-analytics service: numbered design events, progression, ads and purchases.
class DesignAnalytics : public Service<DesignAnalytics> {
public:
    virtual ~DesignAnalytics() = default;

    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& name, float value) = 0;
    virtual void ProgressionComplete(const std::string& firstLevel) = 0;
    // `action` is "Show" or "RewardReceived", `type` "Interstitial" or "RewardedVideo".
    virtual void AdEvent(const std::string& action, const std::string& type,
                         const std::string& network, const std::string& placement) = 0;
    // `amount` in cents.
    virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
};

}  // namespace platform
