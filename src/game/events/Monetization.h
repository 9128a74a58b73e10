#pragma once

// Ads and their boosts, purchases and offers.

#include <string>

#include "engine/core/Event.h"
#include "game/common/OfferTypes.h"
#include "game/common/PlayerTypes.h"
#include "game/common/WorldTypes.h"

struct AdBehaviourInterstitialConfig;

namespace events {

namespace AdsSystem {
// Both come before the ad is shown.
inline Event<InterstitialPlacementTypes> OnShowInterstitial;
inline Event<RewardedPlacementTypes> OnShowRewarded;
inline Event<> OnInterstitialClosed;
inline Event<> OnNeedToShowAdPause;
inline Event<BannerPlacementTypes> OnShowBanner;
inline Event<> OnHideBanner;
// For each boost: whether it runs, and every second the seconds left.
inline Event<bool> OnChangeInfiniteStaminaStatus;
inline Event<int> OnChangeInfiniteStaminaTimer;
inline Event<bool> OnChangeInfiniteDrillStaminaStatus;
inline Event<int> OnChangeInfiniteDrillStaminaTimer;
inline Event<bool> OnChangeInfiniteHooverStaminaStatus;
inline Event<int> OnChangeInfiniteHooverStaminaTimer;
inline Event<bool> OnChangeInfiniteRadarStaminaStatus;
inline Event<int> OnChangeInfiniteRadarStaminaTimer;
inline Event<bool> OnChangeInfiniteBackpackStatus;
inline Event<int> OnChangeInfiniteBackpackTimer;
inline Event<bool> OnChangeExtraShovelStatus;
inline Event<int> OnChangeExtraShovelTimer;
}  // namespace AdsSystem

namespace RewardedButtonsGroup {
inline Event<> OnActivateInfiniteStamina;
inline Event<> OnActivateInfiniteDrillStamina;
inline Event<> OnActivateInfiniteRadarStamina;
inline Event<> OnActivateInfiniteHooverStamina;
inline Event<> OnActivateExtraShovel;
inline Event<> OnActivateExtraBackpack;
inline Event<> OnActivateExtraGiftBox;
inline Event<> OnActivateExtraBone;
}  // namespace RewardedButtonsGroup

namespace SegmentationHandler {
inline Event<const AdBehaviourInterstitialConfig&> OnSetInterstitialConfig;
}  // namespace SegmentationHandler

namespace IAP {
// A purchase has gone to the store or the payment service; true when it waits for a receipt's
// address.
inline Event<bool> OnLaunchPurchase;
// Currency, price, kind, product and place.
inline Event<const std::string&, float, const std::string&, const std::string&, const std::string&>
    OnInApp;
inline Event<> OnBuyInfiniteBackpack;
inline Event<> OnBuyInfiniteStamina;
inline Event<> OnBuyInfiniteDrillStamina;
inline Event<> OnBuyInfiniteHooverStamina;
inline Event<> OnBuyInfiniteRadarStamina;
inline Event<> OnBuyDrillingRigMechanic;
inline Event<> OnBuyDrillingRigPowerfulLaunch;
// Each of these carries its factor.
inline Event<float> OnBuyShovelAccelerator;
inline Event<float> OnBuyBoosterEnergy;
inline Event<float> OnBuyBoosterDrill;
inline Event<float> OnBuyBoosterHoover;
inline Event<float> OnBuyBoosterRadar;
inline Event<float> OnBuyBoosterBackpack;
inline Event<float> OnBuyBoosterShovel;
inline Event<float> OnBuyInitialOfferBoosterEnergy;
// True for any tool but the shovel.
inline Event<bool> OnBuyTools;
inline Event<> OnBuyHat;
inline Event<> OnBuyRope;
inline Event<> OnBuyBackpack;
inline Event<> OnBuyLamps;
inline Event<> OnBuyBombs;
inline Event<> OnBuySoda;
}  // namespace IAP

namespace PaymentBlockerUI {
inline Event<const std::string&> OnGetMail;
}  // namespace PaymentBlockerUI

namespace BuyInformationUI {
inline Event<> OnCloseBuyWindow;
}  // namespace BuyInformationUI

namespace SpecialOffers {
inline Event<ResourceTypes> OnCallToOpenCurrencyShop;
}  // namespace SpecialOffers

namespace SpecialOffersUI {
inline Event<SpecialOfferType> OnShowSpecialOffer;
inline Event<SpecialOfferType> OnCloseSpecialOffer;
// Every hide carries the seconds for which the offer was shown.
inline Event<SpecialOfferType, float> OnHideSpecialOffer;
}  // namespace SpecialOffersUI

namespace StarterOffersUI {
inline Event<StarterOfferType> OnShowStarterOffer;
inline Event<StarterOfferType> OnCloseStarterOffer;
inline Event<StarterOfferType, float> OnHideStarterOffer;
}  // namespace StarterOffersUI

namespace SmartOffers {
inline Event<> OnShowSmartOffer;
}  // namespace SmartOffers

namespace SmartOffersUI {
inline Event<SmartOfferType> OnShowSmartOffer;
inline Event<SmartOfferType> OnCloseSmartOffer;
inline Event<SmartOfferType, float> OnHideSmartOffer;
}  // namespace SmartOffersUI

namespace InitialOffer {
inline Event<> OnShowInitialOffer;
}  // namespace InitialOffer

namespace InitialOfferUI {
inline Event<InitialOfferType> OnShowInitialOffer;
inline Event<InitialOfferType> OnCloseInitialOffer;
inline Event<InitialOfferType, float> OnHideInitialOffer;
}  // namespace InitialOfferUI

namespace OfferPopupButton {
inline Event<SpecialOfferType> OnOfferPopupCallSpecialOffer;
inline Event<StarterOfferType> OnOfferPopupCallStarterOffer;
inline Event<SmartOfferType> OnOfferPopupCallSmartOffer;
}  // namespace OfferPopupButton

namespace NativeIAPObject {
inline Event<StoreProductNames> OnClick;
inline Event<HandObjectsTypes> OnBuyNativeIAPTool;
}  // namespace NativeIAPObject

namespace SpecialOfferObject {
inline Event<SpecialOfferType> OnClick;
}  // namespace SpecialOfferObject

namespace ShopOfferButtons {
inline Event<SpecialOfferType> OnClick;
}  // namespace ShopOfferButtons

}  // namespace events
