#pragma once

#include "engine/ui/Layouts.h"
#include "game/bases/MiniGameUI.h"
#include "game/catalogue/GoodData.h"

class ShopInfoWindow;

// One tab of the window.
struct ShopCategoryButton {
    Ref<ui::Node> Container;
    // Faded in on the tab shown.
    Ref<ui::Panel> Outline;
    Ref<ui::Button> Button;
    Ref<ui::Text> Text;
};

// The window of a shop: a header, a tab for each category, the coupons held, and a row of cards.
class ShopUI : public MiniGameUI {
public:
    static constexpr float OutlineTime = 0.3f;
    // How far in from the window's right edge the way out reaches.
    static constexpr float ExitReach = 150;

    // The tool shop's window, over the whole canvas.
    static ShopUI& Build(ui::Node& root);

    const std::vector<ShopCategory>& Categories() const { return _categoriesList; }
    std::vector<ShopCategoryButton>& CategoryButtons() { return _categoriesButtons; }
    ui::ScrollView& Cards() const { return *_cards; }
    // Null in a shop without one.
    ShopInfoWindow* Info() const { return _info.Get(); }

    void UpdateCategory(ShopCategories previous, ShopCategories next);
    void SetupCoupons();
    void ShowInDevelopment(bool isShown) { _inDevelopmentText->SetShown(isShown); }

protected:
    // Fills the window in, with the widgets named after `prefix`; the header keeps `headerRight`
    // clear at the window's right edge.
    void BuildWidgets(ui::Node& root, const std::string& prefix,
                      std::vector<ShopCategory> categories, const std::string& headerCode,
                      float headerRight);
    void OnEnable() override;
    // A narrow screen leaves the header no room beside what stands in the window's top.
    void Update() override;
    void OnDisable() override;
    virtual void SetupForTutorial();

    Ref<ui::Group> _window;
    std::string _headerCode;
    Ref<ui::Text> _header;
    Ref<ui::Text> _categoryDescription;
    Ref<ui::Text> _inDevelopmentText;
    Ref<ui::Panel> _freeCouponPanel;
    Ref<ui::Text> _freeCouponText;
    Ref<ui::ScrollView> _cards;
    Ref<ShopInfoWindow> _info;
    std::vector<ShopCategory> _categoriesList;
    std::vector<ShopCategoryButton> _categoriesButtons;

private:
    int TabOf(ShopCategories category) const;
};
