#pragma once

#include <map>

#include "engine/ui/Layouts.h"
#include "game/bases/MiniGameUI.h"
#include "game/stations/selling/SellProductObject.h"
#include "game/widgets/RewardedButtonPanel.h"

// The list of the selling window: a row for each kind of find carried, and a button that sells
// them all. It is built again whenever what is carried changes.
class SellProductsWindow final : public Component {
public:
    static SellProductsWindow& Build(ui::Node& card);

    void Initialize(const std::map<std::string, int>& collectables, bool isOnEnter);
    // Everything carried, from the record rather than the rows, so that a sale paid for by an ad
    // is made even when the window has closed meanwhile.
    static void SellAll(bool isRewardedSell = false);
    static int RewardedPriceOf(int total);
    const std::vector<Ref<SellProductObject>>& Rows() const { return _sellPanels; }

private:
    void OnEnable() override;
    void OnSellAllButtonClick();
    SellProductObject& TakeRow();

    Ref<ui::Text> _header;
    Ref<ui::Text> _description;
    Ref<ui::ScrollView> _panelsParent;
    Ref<ui::Stack> _list;
    Ref<ui::Text> _nothingToSellText;
    Ref<ui::Button> _sellAllButton;
    Ref<ui::Text> _sellAllButtonText;
    Ref<RewardedButtonPanel> _rvPanel;
    // Rows are kept to be used again; the first `_sellPanels.size()` are shown.
    std::vector<Ref<SellProductObject>> _pool;
    std::vector<Ref<SellProductObject>> _sellPanels;
};

// The selling window: the list, room for the money the player has, and the way out.
class SellingUI final : public MiniGameUI {
public:
    static SellingUI& Build(ui::Canvas& canvas);

    SellProductsWindow& Products() const { return *_products; }

private:
    void OnEnable() override;

    Ref<SellProductsWindow> _products;
};
