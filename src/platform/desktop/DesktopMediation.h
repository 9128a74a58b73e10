#pragma once

#include <map>

#include "engine/scene/Object.h"
#include "platform/Mediation.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The ad mediation of the desktop: a plain placeholder ad with a countdown and a close button,
// paid with a pretend revenue. It loads, fails and answers late, out of order or never, as the
// conditions say, or lets the player watch or close the placeholder.
class DesktopMediation final : public Mediation {
public:
    static constexpr float StartDelay = 0.5f;
    static constexpr float LoadDelay = 1;
    static constexpr float AnswerDelay = 0.2f;
    // How long a placeholder plays by itself, and when a player who skips closes it.
    static constexpr float InterstitialLength = 3;
    static constexpr float RewardedLength = 5;
    static constexpr float SkipAfter = 1;

    explicit DesktopMediation(Surroundings& around) : _around(around) {}

    void Start(const std::string& sdkKey, std::function<void()> onStarted) override;
    bool IsStarted() const override { return _isStarted; }
    void SetConsent(bool hasUserConsent, bool isDoNotSell) override;
    void Listen(AdFormat format, const std::string& unitId, AdUnitListener listener) override;
    void StopListening(AdFormat format, const std::string& unitId) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(const std::string& unitId, const BannerOptions& options) override;
    void HideBanner(const std::string& unitId) override;
    std::optional<ui::Rect> BannerArea(const std::string& unitId) const override;

private:
    enum class Report { Displayed, Revenue, Reward, Hidden };
    using Key = std::pair<AdFormat, std::string>;

    struct Unit {
        AdUnitListener Listener;
        bool IsLoading = false;
        bool IsLoaded = false;
    };

    void ShowFullScreen(AdFormat format, const std::string& unitId, const AdInfo& info);
    void ShowBanner(const std::string& unitId, const AdInfo& info);
    // The order in which an ad that ends by itself reports the rest, taken in turn.
    std::vector<Report> NextEnding(AdFormat format, bool isRewarded);
    void Send(const Key& key, float delay, Report report, const AdInfo& info);
    void Send(const Key& key, float delay, std::function<void(const AdUnitListener&)> report);

    Surroundings& _around;
    std::map<Key, Unit> _units;
    std::map<std::string, BannerOptions> _banners;
    Ref<Object> _shownBanner;
    Ref<ui::Node> _bannerStrip;
    std::string _shownBannerUnit;
    int _endings = 0;
    bool _isStarted = false;
};

}  // namespace platform
