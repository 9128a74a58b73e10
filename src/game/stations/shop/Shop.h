#pragma once

#include "game/stations/shop/ShopUI.h"
#include "game/stations/shop/ShopUpgradePanel.h"
#include "game/widgets/RewardedButtonPanel.h"

// What a shop does: it shows the goods of a tab as cards, and turns a click on a buy button into
// a payment and a grant. The currency shop is one of its kind.
class Shop : public Component {
public:
    explicit Shop(ShopUI& ui) : _ui(ui) {}

    void ChangeCategory(ShopCategories category);
    void OnCategoryButtonClick(int buttonNum);
    ShopCategories Category() const { return _category; }
    // The good's place among the cards; -1 when it is not shown.
    int GetSortNumber(const GoodData& good) const;
    const std::vector<Ref<ShopUpgradePanel>>& Cards() const { return _activePanels; }
    // The watch-ad buttons for free money and gems, at the top of the window, beside the way out.
    void BuildRewardedPanels(ui::Node& window);
    static constexpr float RewardedRowWidth = 470;
    // How far in from the window's right edge they reach.
    static constexpr float RewardedRowReach = 172 + RewardedRowWidth;

protected:
    void Start() override;
    void OnEnable() override;
    virtual void SetupForTutorial();
    virtual void OnBuyClick(const GoodData& good, const PriceData& price, bool isUpgrade);

    // Its own cards' goods, and not those of another shop open over it.
    bool Sells(const GoodData& good) const;
    void RouteBuy(const GoodData& good, const PriceData& price, bool isUpgrade);
    void SuccessfulBuy(const GoodData& good, const PriceData& paid);
    void SpawnGoodsPanels();

    Ref<ShopUI> _ui;
    ShopCategories _category = ShopCategories::Shovels;

private:
    void UpdateActiveGoods();
    void PayWithGameCurrency(const GoodData& good, const PriceData& price, bool isUpgrade);
    void LockAfterTutorialBuy();
    float PlaceCards();
    void OfferRewardedPanels();
    void OfferFreeCurrency(RewardedButtonPanel& panel, ResourceTypes type);

    std::vector<const GoodData*> _activeGoods;
    std::vector<Ref<ShopUpgradePanel>> _activePanels;
    Ref<ui::Node> _finishMargin;
    Ref<RewardedButtonPanel> _rewardedPanelMoney;
    Ref<RewardedButtonPanel> _rewardedPanelHardCurrency;
};
