/*
 * Declares a component that keeps references to the widgets of a one-good view, along with the
 * open flag that IsOpen reports. ShopUI::Build makes it on the same root as the shop window, after
 * that window's own widgets are in place.
 */
#pragma once

#include "game/stations/shop/BuyButton.h"

// The close look at a tool or a backpack: how it digs, bar by bar, with its own buy button.
class ShopInfoWindow final : public Component {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr int ParameterCount = 4;

    static ShopInfoWindow& Build(ui::Node& root);

    void OnInfoButton(const GoodData& good);
    void Initialize(const GoodData& good);
    void Show();
    void Hide();
    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void ShowParameters(const GoodData& good, int level);
    void SetParameter(int number, const char* headerKey, float fill, float time);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Panel> _background;
    Ref<ui::Text> _header;
    Ref<ui::Text> _description;
    Ref<ui::Text> _levelText;
    Ref<ui::Text> _maxStateText;
    Ref<ui::Panel> _iconRarityBg;
    Ref<ui::Image> _icon;
    // These three arrays share one length, so a single index from 0 to 3 finds a parameter's
    // panel, header and filler.
    std::array<Ref<ui::Node>, ParameterCount> _parameterPanels;
    std::array<Ref<ui::Text>, ParameterCount> _parameterHeaders;
    std::array<Ref<ui::Panel>, ParameterCount> _parameterFillers;
    Ref<BuyButton> _buyButton;
    Ref<ui::Button> _closeButton;
    bool _isOpen = false;
};
