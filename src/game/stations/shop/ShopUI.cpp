/*
 * Builds the shop window and keeps its header, tabs, coupons and category line up to date.
 * BuildWidgets makes the widgets once, and the later methods show, hide, fade or reword them. The
 * categories and their tab buttons are two lists in the same order, so an index from TabOf serves
 * for both. In the tutorial the tabs and the exit are hidden, and the exit comes back when the
 * step to close the shop is reached.
 */
#include "game/stations/shop/ShopUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Progression.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/stations/shop/Shop.h"
#include "game/stations/shop/ShopInfoWindow.h"
#include "game/widgets/CounterDock.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float TabHeight = 96;
// The money and gems stand in the header, to the left of the title.
constexpr Vec2 CountersCorner{24, -22};
// The counters' left edge plus their width plus a gap of 28: the title starts here, and a change
// of the counters' room moves it along.
constexpr float HeaderLeft = CountersCorner.x + CounterDock::Room.x + 28;
constexpr float TabsMargin = 36;
// Above the cards: the header, the tabs and the line on the tab shown.
constexpr float TopBand = 292;
constexpr float Margin = 20;

}  // namespace

ShopUI& ShopUI::Build(ui::Node& root) {
    auto& window = root.Attach<ShopUI>();
    // This has to come first: _window is set in here, and the Shop component below is given both
    // the window and that group.
    window.BuildWidgets(root, "ShopUI", Assets::Settings<ShopCatalogue>().ToolCategories,
                        "Shop_Header", Shop::RewardedRowReach);
    window._info = ShopInfoWindow::Build(root);
    root.Attach<Shop>(window).BuildRewardedPanels(*window._window);
    return window;
}

void ShopUI::BuildWidgets(ui::Node& root, const std::string& prefix,
                          std::vector<ShopCategory> categories, const std::string& headerCode,
                          float headerRight) {
    using namespace ui::Anchor;
    _categoriesList = std::move(categories);
    auto& window = root.Put<ui::Group>(prefix + "._window", ui::Fill());
    _window = window;
    Pieces::Backdrop(window, Theme::Flat({0.1f, 0.06f, 0.03f, 0.45f}, 0));
    auto& panel = window.Put<ui::Panel>("", ui::Fill({28, 22}), Theme::Card);
    panel.KeepsClear = true;

    CounterDock::Build(panel, CountersCorner);
    _headerCode = headerCode;
    // The title stretches with the panel, less the room kept on both sides, and is shifted by half
    // their difference. With 300 kept on the left and 150 on the right of a panel 1000 wide, it is
    // 550 wide and 75 right of the middle, so it spans 300 to 850.
    _header = panel.Put<ui::Text>(prefix + "._header",
                                  ui::Placement{.AnchorMin = TopLeft,
                                                .AnchorMax = TopRight,
                                                .Position = {(HeaderLeft - headerRight) / 2, -22},
                                                .Size = {-(HeaderLeft + headerRight), 96}},
                                  Theme::Ink.Sized(60).Aligned(Align::Left), Localize(headerCode));
    _freeCouponPanel = panel.Put<ui::Panel>(prefix + "._freeCouponPanel",
                                            ui::At(TopRight, {-40, -232}, {190, 68}), Theme::Chip);
    Pieces::Pictogram(*_freeCouponPanel, ui::At(Left, {18, 3}, Vec2(40)), Glyph::Gift, Theme::Ink);
    _freeCouponText = _freeCouponPanel->Put<ui::Text>(
        prefix + "._freeCouponText", ui::At(Right, {-18, 3}, {110, 50}), Theme::Ink.Sized(36));
    _exitButton =
        Pieces::GlyphButton(panel, prefix + "._exitButton", ui::At(TopRight, {-18, -14}, Vec2(112)),
                            Theme::Red, Glyph::Close);

    // Up to four categories get tabs 300 wide with an icon and a caption; from five on, the tabs
    // shrink to squares of 96 that show the icon alone.
    const bool isWide = _categoriesList.size() <= 4;
    const Vec2 tabSize = isWide ? Vec2{300, TabHeight} : Vec2(TabHeight);
    auto& tabs = panel.Put<ui::Stack>("",
                                      ui::Placement{.AnchorMin = TopLeft,
                                                    .AnchorMax = TopRight,
                                                    .Position = {0, -128},
                                                    .Size = {-2 * TabsMargin, TabHeight}},
                                      ui::Stack::Flow::Row, 6);
    for (const ShopCategory& category : _categoriesList) {
        auto& container = tabs.Put<ui::Node>("", ui::Centered(tabSize));
        ShopCategoryButton tab;
        tab.Container = container;
        // The negative inset lets the outline stick out 7 on each side of the tab, and it goes in
        // ahead of the button so that the button covers its middle.
        tab.Outline = container.Put<ui::Panel>(
            "", ui::Fill(-7), ui::PanelStyle{.Face = Theme::Yellow, .Radius = 36, .Shadow = 8});
        tab.Outline->SetAlpha(0);
        tab.Button = container.Put<ui::Button>(prefix + "._categoriesButtons", ui::Fill(),
                                               Theme::Key(Theme::Sand));
        const float icon = TabHeight - 26;
        tab.Button->Put<ui::Image>(
            "", isWide ? ui::At(Left, {18, 5}, Vec2(icon)) : ui::Centered(Vec2(icon), {0, 5}),
            category.Icon);
        // In a wide tab the caption gets what the icon and the gaps leave: 300 - 70 - 44 = 186.
        tab.Text =
            tab.Button->Put<ui::Text>("", ui::At(Right, {-16, 5}, {tabSize.x - icon - 44, 60}),
                                      Theme::Ink.Sized(38), Localize(category.LocalizationCode));
        tab.Text->SetShown(isWide);
        _categoriesButtons.push_back(tab);
    }
    std::vector<ui::Text*> captions;
    for (const ShopCategoryButton& tab : _categoriesButtons) {
        captions.push_back(tab.Text.Get());
    }
    // Captions of different lengths would otherwise each be fitted alone and stand at uneven sizes
    // along the row.
    ui::Text::ShareSize(captions);
    _categoryDescription = panel.Put<ui::Text>(
        prefix + "._categoryDescription", ui::At(Top, {0, -240}, {900, 46}), Theme::Ink.Sized(30));
    // The list fills the panel between the top band and the bottom margin. In a panel 1000 high it
    // is 1000 - 312 = 688 high with its middle 136 below the panel's, so it runs from 20 to 708
    // above the bottom edge, which leaves 292 on top.
    _cards = Pieces::ScrollList(panel, prefix + "._cards",
                                ui::Placement{.AnchorMin = BottomLeft,
                                              .AnchorMax = TopRight,
                                              .Position = {0, (Margin - TopBand) / 2},
                                              .Size = {-2 * Margin, -(TopBand + Margin)}},
                                ui::Stack::Flow::Row);
    _cards->Content().Put<ui::Node>("", ui::Fill());
    _inDevelopmentText =
        panel.Put<ui::Text>(prefix + "._inDevelopmentText", ui::Centered({900, 80}, {0, -120}),
                            Theme::Ink.Sized(48), Localize("Shop_InDevelopment"));
    _inDevelopmentText->SetShown(false);
    SetupCoupons();
    // The first tab is lit here because UpdateCategory leaves the outlines alone when the category
    // does not change.
    if (!_categoriesButtons.empty()) {
        Tween::Fade(*this, *_categoriesButtons.front().Outline, 1, OutlineTime).OnReal();
    }
}

void ShopUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(events::Tutorial::OnUpdateTutorialState, [this](const TutorialStep& step) {
        if (step.State == TutorialStates::CloseShopStation) {
            _exitButton->SetShown(true);
        }
    });
    SetupForTutorial();
}

void ShopUI::Update() {
    // The title's width is the panel's less the reserved room, so it can drop to zero or below on
    // a narrow panel; that is tested before the overflow. The test runs at each update, so the
    // title returns once there is room.
    _header->SetShown(_header->Size().x > 0 && !_header->Overflows());
}

void ShopUI::OnDisable() {
    MiniGameUI::OnDisable();
    for (const ShopCategoryButton& tab : _categoriesButtons) {
        // Outline fades may still be running when the window goes, so they are ended along with
        // it.
        Tween::Kill(*tab.Outline);
    }
}

void ShopUI::SetupForTutorial() {
    const bool isTutorial = TutorialStatus::IsRunning();
    for (const ShopCategoryButton& tab : _categoriesButtons) {
        tab.Container->SetShown(!isTutorial);
    }
    _exitButton->SetShown(!isTutorial);
}

void ShopUI::SetupCoupons() {
    // Both the panel and the number are read from the save, so this has to be called again after
    // the coupon count changes.
    const ShopData& shop = SaveSystem::ShopData();
    _freeCouponPanel->SetShown(shop.HasFreeUpgradeCoupon());
    _freeCouponText->SetText(std::to_string(shop.FreeUpgradesCoupon));
}

int ShopUI::TabOf(ShopCategories category) const {
    // Searched from the last tab to the first, so the rightmost one wins if a category stands
    // twice. A category without a tab gives 0, which is a valid index as long as there is at least
    // one tab.
    for (int tab = static_cast<int>(_categoriesList.size()) - 1; tab >= 0; --tab) {
        if (_categoriesList[tab].Category == category) {
            return tab;
        }
    }
    return 0;
}

void ShopUI::UpdateCategory(ShopCategories previous, ShopCategories next) {
    // The text keys are made from the category's name: "Plants" would give "Shop_Category_Plants"
    // and "Shop_Category_Plants_Desc". A new category needs both texts.
    const std::string name(NameOf(next));
    const std::string tabName = Localize("Shop_Category_" + name);
    _categoryDescription->SetText(tabName + ": " + Localize("Shop_Category_" + name + "_Desc"));
    // The description is already set by now, so a call with the same category twice still fills in
    // the line while the outlines keep their state.
    if (previous == next || _categoriesButtons.empty()) {
        return;
    }
    Tween::Fade(*this, *_categoriesButtons[TabOf(previous)].Outline, 0, OutlineTime).OnReal();
    Tween::Fade(*this, *_categoriesButtons[TabOf(next)].Outline, 1, OutlineTime).OnReal();
}
