#pragma once

#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/catalogue/StoreCatalogue.h"

// What an offer window shows. Each family of offers fills one from its offer's data.
struct OfferView {
    const OfferData* Data = nullptr;
    StoreProductNames Product = StoreProductNames::RemoveAds;
    const char* ItemsHeaderKey = "Offer_BonusesHeader";
    // A count beside an item shows from this number up.
    int LeastCountShown = 1;
    bool HasDescription = true;
    bool HasCloseButton = true;
    // Turning the offer down takes a button of its own, which shows a moment after the window.
    bool HasNoThanksButton = false;
    float NoThanksDelay = 1;
    // Whether the line that tells of ads going away shows.
    bool ShowsRemoveAds = false;
};

// The window of a paid offer, one build for every family: a picture of what it holds, what it
// says of itself, the list of what it gives, and the orange button that takes real money.
class OfferWindow final : public Window {
public:
    static constexpr float ShineSpeed = 0.5f;

    // The widgets are named after `name`, as "SpecialOffersUI._buyButton".
    static OfferWindow& Build(ui::Node& root, const std::string& name);

    void Init(const OfferView& view);
    // After a purchase: no word of its being turned down.
    void Close();
    void Hide() override;
    bool IsActive() const { return _isActive; }
    // An offer of some family is in sight: one that comes by itself waits for another time.
    static bool IsAnyActive();

    // The text of its list, as the window writes it.
    static std::string ItemsText(const OfferView& view);

    Event<> OnBuyButton;
    // The close button, or the no-thanks button.
    Event<> OnCloseButton;
    // Every hide, with the seconds of game time for which it was shown.
    Event<float> OnHidden;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;
    void DrawPicture(const OfferData& data);

    Ref<ui::Text> _offerHeader;
    Ref<ui::Text> _offerDescription;
    Ref<ui::Node> _picture;
    // Rays that turn behind the picture while the offer is shown.
    Ref<ui::Node> _fx;
    Ref<ui::Text> _offerBonusesHeader;
    Ref<ui::Text> _offerBonusesItems;
    Ref<ui::Text> _offerRemoveAdsText;
    Ref<ui::Button> _buyButton;
    Ref<ui::Text> _buyButtonPriceText;
    Ref<ui::Panel> _shine;
    Ref<ui::Panel> _saleContainer;
    Ref<ui::Text> _saleText;
    Ref<ui::Button> _closeButton;
    Ref<ui::Button> _noThanksButton;
    TaskHandle _noThanksDelay;
    float _showOfferTime = 0;
    float _shineEffect = -0.25f;
    bool _isActive = false;

    static inline std::vector<const OfferWindow*> _windows;
};
