#pragma once

#include "engine/assets/Assets.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/events/Monetization.h"
#include "game/foundation/SaveSystem.h"
#include "game/offers/BuyInformationUI.h"
#include "game/offers/OfferWindow.h"
#include "game/services/purchases/IAP.h"
#include "game/services/purchases/PurchaseGrants.h"

// The events and records of each family of offers, by the type that names its offers.
template <class Type>
struct OfferFamily;

template <>
struct OfferFamily<SpecialOfferType> {
    using Type = SpecialOfferType;
    static constexpr const char* Name = "SpecialOffers";
    static constexpr const char* WindowName = "SpecialOffersUI";
    static inline auto& Shown = events::SpecialOffersUI::OnShowSpecialOffer;
    static inline auto& Closed = events::SpecialOffersUI::OnCloseSpecialOffer;
    static inline auto& Hidden = events::SpecialOffersUI::OnHideSpecialOffer;
};

template <>
struct OfferFamily<StarterOfferType> {
    using Type = StarterOfferType;
    static constexpr const char* Name = "StarterOffers";
    static constexpr const char* WindowName = "StarterOffersUI";
    static inline auto& Shown = events::StarterOffersUI::OnShowStarterOffer;
    static inline auto& Closed = events::StarterOffersUI::OnCloseStarterOffer;
    static inline auto& Hidden = events::StarterOffersUI::OnHideStarterOffer;
};

template <>
struct OfferFamily<SmartOfferType> {
    using Type = SmartOfferType;
    static constexpr const char* Name = "SmartOffers";
    static constexpr const char* WindowName = "SmartOffersUI";
    static inline auto& Shown = events::SmartOffersUI::OnShowSmartOffer;
    static inline auto& Closed = events::SmartOffersUI::OnCloseSmartOffer;
    static inline auto& Hidden = events::SmartOffersUI::OnHideSmartOffer;
};

template <>
struct OfferFamily<InitialOfferType> {
    using Type = InitialOfferType;
    static constexpr const char* Name = "InitialOffer";
    static constexpr const char* WindowName = "InitialOfferUI";
    static inline auto& Shown = events::InitialOfferUI::OnShowInitialOffer;
    static inline auto& Closed = events::InitialOfferUI::OnCloseInitialOffer;
    static inline auto& Hidden = events::InitialOfferUI::OnHideInitialOffer;
};

// What every family of offers shares: a window and a notice of its own, the purchase through
// `IAP`, which grants the product, and the word of how long each offer stayed in sight.
template <class Type>
class OfferController : public Component {
public:
    using Family = OfferFamily<Type>;

    // Its window and notice go on `root`; the controller on `owner`.
    template <class Controller>
    static Controller& Build(Object& owner, ui::Node& root) {
        auto& controller = owner.AddChild(Family::Name).template Attach<Controller>();
        controller._offerUI = OfferWindow::Build(root, Family::WindowName);
        controller._buyInfoUI =
            BuyInformationUI::Build(root, std::string(Family::Name) + "._buyInfoUI");
        return controller;
    }

    static const OfferData& DataOf(Type type) {
        return Assets::Settings<OfferCatalogue>().Of(type);
    }

    bool IsOfferShown() const { return _offerUI->IsActive(); }

protected:
    void OnEnable() override {
        Listen(_offerUI->OnBuyButton, [this] { BuyClick(); });
        Listen(_offerUI->OnCloseButton, [this] {
            Family::Closed.Raise(_current);
            OnClosed(_current);
        });
        Listen(_offerUI->OnHidden, [this](float seconds) {
            // The analytics keep the seconds in the record of how offers are watched.
            Family::Hidden.Raise(_current, seconds);
            OnHidden(_current, seconds);
        });
        Listen(_buyInfoUI->OnCloseUI, [this] { _offerUI->Close(); });
    }

    // Fills the window with the offer, as the family has it shown.
    void ShowOffer(Type type, OfferView view) {
        _current = type;
        view.Data = &DataOf(type);
        view.Product = PurchaseGrants::ProductOf(type);
        _offerUI->Init(view);
        Family::Shown.Raise(type);
    }

    virtual void OnClosed(Type) {}
    virtual void OnHidden(Type, float) {}

    void BuyClick() {
        const StoreProductNames product = PurchaseGrants::ProductOf(_current);
        Ref<BuyInformationUI> notice = _buyInfoUI;
        IAP::Instance()->MakePurchase(product, IAP::CataloguePrice(product), [notice] {
            if (notice) {
                notice->Show();
            }
        });
    }

    Type _current{};
    Ref<OfferWindow> _offerUI;
    Ref<BuyInformationUI> _buyInfoUI;
};
