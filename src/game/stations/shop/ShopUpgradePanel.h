#pragma once

#include "game/stations/shop/BuyButton.h"

// One card of a shop: the good's name, picture and level, whether it is in use, and its buy
// button, all as the record has them now.
class ShopUpgradePanel final : public Component {
public:
    static ShopUpgradePanel& Build(ui::Node& parent, const ui::Placement& place,
                                   ShopPanelSizes size);

    void Initialize(const GoodData& good);
    void OnChooseButtonClick();
    void LockBuyButton() { _buyButton->Lock(); }
    void LockForTutorial();

    const GoodData& Good() const { return *_goodData; }

private:
    void OnEnable() override;
    void OnInfoButtonClick();
    void ShowCurrency(const GoodData& good);

    Ref<ui::Panel> _lock;
    Ref<ui::Text> _lockText;
    Ref<ui::Panel> _band;
    Ref<ui::Text> _currencyName;
    Ref<ui::Text> _name;
    Ref<ui::Text> _desc;
    Ref<ui::Panel> _iconRarityBg;
    Ref<ui::Image> _icon;
    Ref<ui::Node> _currencyAmountRow;
    Ref<ui::Text> _currencyAmount;
    Ref<ui::Image> _currencyGem;
    Ref<ui::Text> _youHaveAmount;
    Ref<ui::Panel> _iapState;
    Ref<ui::Button> _choosenButton;
    Ref<ui::Panel> _choosenMark;
    Ref<ui::Node> _upgradePanel;
    Ref<ui::Panel> _upgradeFiller;
    Ref<ui::Text> _upgradeCounter;
    Ref<ui::Text> _openUpgradeDesc;
    Ref<BuyButton> _buyButton;
    Ref<ui::Panel> _recommendedPanel;
    Ref<ui::Panel> _profitPanel;
    Ref<ui::Text> _profitText;
    Ref<ui::Button> _infoButton;

    const GoodData* _goodData = nullptr;
};
