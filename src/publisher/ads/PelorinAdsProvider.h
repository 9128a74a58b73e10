#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/scene/Standstill.h"
#include "engine/ui/Controls.h"
#include "publisher/ads/AdsProvider.h"

namespace publisher {

NAMED_ENUM(Orientation, vertical, horizontal);

// One of the publisher's pictures of an app, drawn from the game's own models.
struct PromotionPicture {
    static constexpr const char* AssetFolder = "publisher/pictures";

    struct Piece {
        std::string Model;
        // The middle, from the picture's lower left at (0, 0) to its upper right at (1, 1).
        Vec2 At{0.5f};
        // As a share of the picture's height.
        float Size = 0.3f;
    };

    std::string Name;
    Color Background = Colors::White;
    Color Glow = Colors::White;
    std::string TitleKey;
    std::string LineKey;
    std::vector<Piece> Pieces;
};
FIELDS(PromotionPicture::Piece, Model, At, Size);
FIELDS(PromotionPicture, Background, Glow, TitleKey, LineKey, Pieces);

// One promoted app: where its pictures are, and which app the store is to open.
struct SelfAdImageSettings {
    static constexpr const char* IMAGE_VERTICAL = "vertical";
    static constexpr const char* IMAGE_HORIZONTAL = "horizontal";

    std::string _gameFolderName;
    std::string _applicationIdentifier;
    std::string _marketGameName;
    std::string _marketGameId;

    const PromotionPicture* GetSprite(Orientation orientation) const;
    // Empty when the entry names no app.
    std::string GetGameURL(const std::string& storeAddress) const;
};
FIELDS(SelfAdImageSettings, _gameFolderName, _applicationIdentifier, _marketGameName,
       _marketGameId);

struct PromotionSettings {
    static constexpr const char* AssetFile = "publisher/promotions.json";

    // The store's own address; the page of an app lies below it.
    std::string StoreAddress;
    // In the order they are shown.
    std::vector<SelfAdImageSettings> Ads;
};
FIELDS(PromotionSettings, StoreAddress, Ads);

class PelorinAdsProvider;

// The window of a promotion: its picture, which opens the store, and a close button that shows
// after a few seconds of real time, since game time stands still beneath it.
class FakeAdWindow final : public Component {
public:
    static constexpr float BlockAdTimeMax = 6;

    static FakeAdWindow& Build(Object& parent, PelorinAdsProvider& provider);

    void ShowFakeAd(const PromotionPicture& picture, const std::string& url);
    void HideFakeAd();
    void GoToUrl();
    bool IsShown() const;

private:
    void OnEnable() override;
    void Update() override;
    void DrawPicture(const PromotionPicture& picture);

    Ref<PelorinAdsProvider> _plAdProvider;
    Ref<ui::Group> _window;
    Ref<ui::Button> _closeAdButton;
    Ref<ui::Button> _adImage;
    Ref<ui::Node> _picture;
    Ref<ui::Text> _timerText;
    float _blockAdTimeMax = BlockAdTimeMax;
    float _blockCloseWindowTimer = 0;
    std::string _imageURL;
};

// Shows the publisher's own pictures when the device is offline, in place of interstitial and
// app-open ads. A tap on the picture opens the promoted app in the store.
class PelorinAdsProvider final : public AdsProvider {
public:
    static PelorinAdsProvider& Build(Object& object);

    AdsProviderType ProviderType() const override { return AdsProviderType::Pelorin; }
    void Initialize(IAdsService& adsService) override;
    bool IsAdsReady(AdType type) const override;
    void ShowInterstitial(std::function<void()> callback, const std::string& placement) override;
    void ShowRewarded(std::function<void(bool)> callback, const std::string& placement) override;
    void ShowAppOpen(std::function<void()> callback, const std::string& placement) override;
    bool TryShowBanner(const std::string&) override { return false; }
    bool TryShowAd(AdType type, std::function<void(bool)> callback,
                   const std::string& placement) override;
    bool TryHideAd(AdType type, std::function<void(bool)> callback) override;
    void LoadAd(AdType) override {}
    void LoadAd(AdType, std::function<void()>) override {}

    // Whether a promotion could be chosen and is now shown.
    bool ShowOwnAd();
    void StopOwnAd();
    bool IsShowingOwnAd() const { return _standstill != nullptr; }
    // The entry that the next promotion starts looking from.
    int ShowCounter() const { return _showCounter; }

private:
    const SelfAdImageSettings* ChooseEntry();

    std::vector<SelfAdImageSettings> _ads;
    std::string _storeAddress;
    const SelfAdImageSettings* _currentAd = nullptr;
    int _showCounter = 0;
    Orientation _orientation = Orientation::horizontal;
    bool _imageReady = false;
    std::function<void(bool)> _onInterstitialAdsShownCallback;
    bool _isBannerShownEarly = false;
    std::unique_ptr<::Standstill> _standstill;
    Ref<FakeAdWindow> _fakeAdWindow;
};

}  // namespace publisher
