#pragma once

#include "engine/ui/Controls.h"
#include "game/catalogue/CollectableSO.h"

// One row of the selling window: a kind of find carried, its price, and a button that sells the
// whole stack. Rows are used again, so each fill starts its boosts afresh.
class SellProductObject final : public Component {
public:
    static SellProductObject& Build(ui::Node& list);

    void Initialize(const CollectableSO& item, int amount);
    // With the boosts that run now.
    static int UnitPriceOf(const CollectableSO& item);
    const CollectableSO* Item() const { return _collectable; }
    int Price() const { return _price; }
    int Amount() const { return _amount; }
    int TotalPrice() const { return _price * _amount; }

private:
    void OnEnable() override;
    void OnSellButtonClick();

    Ref<ui::Panel> _background;
    Ref<ui::Panel> _iconBackground;
    Ref<ui::Panel> _rarityColorImage;
    Ref<ui::Panel> _rarityChip;
    Ref<ui::Text> _rarityName;
    Ref<ui::Image> _icon;
    Ref<ui::Text> _name;
    Ref<ui::Text> _have;
    Ref<ui::Text> _priceText;
    Ref<ui::Button> _sellButton;
    Ref<ui::Text> _sellPrice;
    Ref<ui::Node> _taskBoostEffect;
    const CollectableSO* _collectable = nullptr;
    float _sellTaskCoefficient = 1;
    float _sellPlantCoefficient = 1;
    int _price = 0;
    int _amount = 0;
};
