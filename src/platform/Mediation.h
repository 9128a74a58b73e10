#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Service.h"
#include "engine/ui/Node.h"

namespace platform {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner, AppOpen);
NAMED_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
           BottomLeft, BottomCenter, BottomRight);

// What the mediation tells of one ad.
struct AdInfo {
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string RevenuePrecision;
    // In US dollars.
    double Revenue = 0;
};

struct AdError {
    std::string Message;
    std::string NetworkMessage;
    std::string Code;
};

// What one ad unit reports. Each report may come late, in any order among the others, or never.
struct AdUnitListener {
    std::function<void(const AdInfo&)> OnLoaded;
    std::function<void(const AdError&)> OnLoadFailed;
    std::function<void(const AdInfo&)> OnDisplayed;
    std::function<void(const AdInfo&)> OnClicked;
    std::function<void(const AdInfo&)> OnHidden;
    std::function<void(const AdError&, const AdInfo&)> OnDisplayFailed;
    std::function<void(const AdInfo&)> OnRevenuePaid;
    // Rewarded ads only: the player has earned the reward.
    std::function<void(const AdInfo&)> OnRewardReceived;
};

struct BannerOptions {
    BannerPosition Position = BannerPosition::BottomCenter;
    Color Background{0, 0, 1, 1};
    bool IsAdaptive = false;
    int Width = 320;
    bool IsAutoRefreshed = true;
};

// The ad mediation service: it fetches ads from many networks and shows them over the game.
class Mediation : public Service<Mediation> {
public:
    virtual ~Mediation() = default;

    // The key identifies the app to the service.
    virtual void Start(const std::string& sdkKey, std::function<void()> onStarted) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetConsent(bool hasUserConsent, bool isDoNotSell) = 0;

    // One listener a unit: a second replaces the first.
    virtual void Listen(AdFormat format, const std::string& unitId, AdUnitListener listener) = 0;
    virtual void StopListening(AdFormat format, const std::string& unitId) = 0;

    // A banner loads, and loads again, by itself once it has been created.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    // Where the unit's banner lies on the screen while it is shown, in interface units.
    virtual std::optional<ui::Rect> BannerArea(const std::string& unitId) const = 0;
};

}  // namespace platform
