#pragma once

#include "game/stations/shop/Shop.h"

// The shop of money and gems. It acts only while its panel is open, and never on the tool shop's
// cards beneath it.
class CurrencyShop final : public Shop {
public:
    using Shop::Shop;

    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }

private:
    void SetupForTutorial() override {}
    void OnBuyClick(const GoodData& good, const PriceData& price, bool isUpgrade) override;

    bool _isOpen = false;
};

// The panel of the currency shop. It stays in the scene, over whatever is open, and comes up on
// the tab of whatever currency a purchase anywhere was short of.
class CurrencyShopUI final : public ShopUI {
public:
    static constexpr float FadeTime = 0.2f;

    static CurrencyShopUI& Build(ui::Canvas& canvas);

    void Show(ResourceTypes type);
    void Hide();
    void OnNotEnoughCurrency(ResourceTypes type);
    // Over whatever is open, and not from the bank's own station.
    void ShowOver(ResourceTypes type);
    bool IsShown() const { return _shop->IsOpen(); }

private:
    void OnEnable() override;
    void OnExitButtonClicked() override;
    void SetupForTutorial() override {}

    Ref<ui::Group> _canvasGroup;
    Ref<CurrencyShop> _shop;
    bool _isOpenThroughShop = false;
};
