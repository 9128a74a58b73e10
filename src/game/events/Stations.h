#pragma once

// The shops, the selling stall, the refills and travel.

#include "engine/core/Event.h"
#include "game/common/TradeTypes.h"
#include "game/common/WorldTypes.h"

struct GoodData;
struct LocationSettingsSO;
struct PriceData;

namespace events {

namespace Shop {
inline Event<const GoodData&, const PriceData&> OnUpgrade;
inline Event<const GoodData&, const PriceData&> OnBuy;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace Shop

namespace ShopStation {
inline Event<ShopTypes> OnEnterShop;
inline Event<ShopTypes> OnExitShop;
}  // namespace ShopStation

namespace ShopUpgradePanel {
inline Event<> OnChoosenClick;
inline Event<> OnChooseRope;
inline Event<ShopCategories> OnChooseTool;
inline Event<const GoodData&> OnInfoButton;
}  // namespace ShopUpgradePanel

namespace BuyButton {
// True for an upgrade.
inline Event<const GoodData&, const PriceData&, bool> OnBuyButtonClick;
inline Event<const LocationSettingsSO&, const PriceData&> OnOpenLocationButtonClick;
}  // namespace BuyButton

namespace CurrencyShop {
inline Event<> OnOpenCurrencyShop;
inline Event<> OnExitCurrencyShop;
}  // namespace CurrencyShop

namespace CurrencyShopStation {
inline Event<> OnEnterCurrencyShop;
inline Event<> OnExitCurrencyShop;
}  // namespace CurrencyShopStation

namespace CurrencyShopUI {
// True when a shortage had opened it.
inline Event<bool> OnExitCurrencyShopButtonClicked;
}  // namespace CurrencyShopUI

namespace SellingStation {
inline Event<> OnEnterSellingStation;
inline Event<> OnExitSellingStation;
}  // namespace SellingStation

namespace SellProductObject {
// The money, then the number of things sold.
inline Event<int> OnSell;
inline Event<int> OnSellAmount;
}  // namespace SellProductObject

namespace SellProductsWindow {
inline Event<int> OnSellAll;
inline Event<int> OnSellAllAmount;
}  // namespace SellProductsWindow

namespace StaminaStation {
inline Event<> OnRestoreStamina;
inline Event<> OnFullStamina;
}  // namespace StaminaStation

namespace DrillStaminaStation {
inline Event<> OnRestoreDrillStamina;
inline Event<> OnFullDrillStamina;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace DrillStaminaStation

namespace HooverStaminaStation {
inline Event<> OnRestoreHooverStamina;
inline Event<> OnFullHooverStamina;
inline Event<ResourceTypes> OnNotEnoughCurrency;
}  // namespace HooverStaminaStation

namespace ChangeLocationStation {
inline Event<> OnEnterChangeLocationStation;
}  // namespace ChangeLocationStation

namespace ChangeLocationUI {
inline Event<SceneNames> OnOpenLocation;
inline Event<> OnOpenShop;
}  // namespace ChangeLocationUI

namespace LocationPanel {
inline Event<SceneNames> OnTransferButton;
}  // namespace LocationPanel

}  // namespace events
