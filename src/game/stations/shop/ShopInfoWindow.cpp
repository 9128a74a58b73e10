/*
 * Shows one good in detail: its picture, its level, bars for its parameters and a buy button. An
 * info click opens the window through OnInfoButton(), and a buy or an upgrade refills it through
 * the same Initialize() while it is open. _isOpen guards that path, so a purchase made with the
 * window closed does not bring it up. The button and its price come from GoodState, freshly read
 * from the record each time.
 */
#include "game/stations/shop/ShopInfoWindow.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/stations/shop/GoodState.h"
#include "game/treasure/BackpackHandler.h"
#include "game/widgets/Pieces.h"

ShopInfoWindow& ShopInfoWindow::Build(ui::Node& root) {
    using namespace ui::Anchor;
    auto& group = root.Put<ui::Group>("ShopInfoWindow._canvasGroup", ui::Fill());
    group.SetPresent(false);
    auto& window = group.Attach<ShopInfoWindow>();
    window._canvasGroup = group;
    Pieces::Backdrop(group, Theme::Flat({0, 0, 0, 0.5f}, 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({1040, 740}, {0, -70}), Theme::Card);
    card.KeepsClear = true;
    auto& band = card.Put<ui::Panel>("", ui::At(TopLeft, {16, -16}, {880, 96}),
                                     Theme::Glossy(Theme::Grey, 32));
    window._background = band;
    window._header = band.Put<ui::Text>("ShopInfoWindow._header", ui::Fill({20, 8}, {0, 2}),
                                        Theme::Outlined.Sized(50));
    window._closeButton =
        Pieces::GlyphButton(card, "ShopInfoWindow._closeButton",
                            ui::At(TopRight, {-12, -8}, Vec2(112)), Theme::Red, Glyph::Close);
    window._iconRarityBg =
        card.Put<ui::Panel>("", ui::At(TopLeft, {40, -130}, Vec2(320)),
                            ui::PanelStyle{.Face = Theme::Sand, .Radius = Theme::Round});
    window._icon = window._iconRarityBg->Put<ui::Image>("ShopInfoWindow._icon", ui::Fill(18));
    window._description =
        card.Put<ui::Text>("ShopInfoWindow._description", ui::At(TopLeft, {30, -466}, {350, 240}),
                           Theme::Ink.Sized(30));
    window._levelText =
        card.Put<ui::Text>("ShopInfoWindow._levelText", ui::At(TopRight, {-40, -130}, {600, 60}),
                           Theme::Ink.Sized(44).Aligned(Align::Left));
    for (int number = 0; number < ParameterCount; ++number) {
        // The rows start at 196, 290, 384 and 478 from the top, each 90 high. The fourth ends at
        // 568, and the buy button begins at 740 - 30 - 120 = 590, so a fifth would run into it.
        auto& panel =
            card.Put<ui::Node>("", ui::At(TopRight, {-40, -196 - number * 94.0f}, {600, 90}));
        window._parameterPanels[number] = panel;
        window._parameterHeaders[number] = panel.Put<ui::Text>(
            "ShopInfoWindow._parameterHeaders", ui::At(TopLeft, {0, 0}, {600, 40}),
            Theme::Ink.Sized(30).Aligned(Align::Left));
        auto& bar = panel.Put<ui::Node>("", ui::At(BottomLeft, {0, 0}, {600, 44}));
        window._parameterFillers[number] =
            Pieces::Bar(bar, "ShopInfoWindow._parameterFillers", Theme::Green);
    }
    window._buyButton = BuyButton::Build(card, "ShopInfoWindow._buyButton",
                                         ui::At(BottomRight, {-40, 30}, {440, 120}));
    window._maxStateText = card.Put<ui::Text>(
        "ShopInfoWindow._maxStateText", ui::At(BottomRight, {-40, 30}, {600, 120}),
        Theme::Ink.Tinted(Color::Hex(0x2E8B22)).Sized(40), Localize("Shop_Info_OnMax"));
    return window;
}

void ShopInfoWindow::OnEnable() {
    Listen(events::ShopUpgradePanel::OnInfoButton, &ShopInfoWindow::OnInfoButton);
    const auto again = [this](const GoodData& good, const PriceData&) {
        if (_isOpen) {
            Initialize(good);
        }
    };
    Listen(events::Shop::OnBuy, again);
    Listen(events::Shop::OnUpgrade, again);
    // A shortage brings up the currency shop, and this window makes way for it.
    Listen(events::Shop::OnNotEnoughCurrency, [this](ResourceTypes) { Hide(); });
    Listen(_closeButton->OnClick, [this] {
        ClickFeedback();
        Hide();
    });
}

void ShopInfoWindow::OnInfoButton(const GoodData& good) {
    // The flag has to be set before Initialize(), which does nothing without it. Emptying the bars
    // belongs to opening only: after a purchase they move on from the values they had.
    _isOpen = true;
    for (const Ref<ui::Panel>& filler : _parameterFillers) {
        filler->SetFillAmount(0);
    }
    Initialize(good);
}

void ShopInfoWindow::Initialize(const GoodData& good) {
    if (!_isOpen) {
        return;
    }
    for (const Ref<ui::Panel>& filler : _parameterFillers) {
        // A fill still running from the last call is stopped, or it would pull at the same bar as
        // the new one.
        Tween::Kill(*filler);
    }
    const Color rarity = Theme::RarityColor(good.Rarity);
    _background->Style = Theme::Glossy(rarity, 32);
    _iconRarityBg->Style.Face = Lerp(rarity, Theme::Cream, 0.62f);
    _header->SetText(good.GetName());
    _description->SetText(good.GetDescription());
    _icon->Source = good.Icon;

    const GoodState state = GoodState::Of(good, SaveSystem::ShopData());
    // Without a button the state's price was not filled in, so the button is only hidden and not
    // given that price.
    _buyButton->Owner().SetActive(state.HasButton);
    if (state.HasButton) {
        _buyButton->Initialize(good, state.Price, state.IsUpgrade);
    }
    // This text takes the buy button's place in the corner. The two cannot show together, as a
    // good at its top level has no button.
    _maxStateText->SetShown(state.IsOpen && state.IsAtTop);

    // A good with level 0 is shown as level 1, and the bars use the same number, so text and bars
    // agree: 0 gives 1, and 3 stays 3.
    const int level = std::max(state.Level, 1);
    _levelText->SetText(fmt::format("{} {}", Localize("Upgrade_Level"), level));
    ShowParameters(good, level);
    Show();
}

void ShopInfoWindow::ShowParameters(const GoodData& good, int level) {
    const ToolLines& lines = Assets::Settings<ToolLines>();
    const int rank = good.Good.PriorityNumber;
    // Only these three categories have a tool list. Whatever else arrives is read as a backpack,
    // with its model number looked up among the backpacks.
    const ToolsListSO* list = good.Category == ShopCategories::Shovels   ? &lines.Shovels
                              : good.Category == ShopCategories::Drills  ? &lines.Drills
                              : good.Category == ShopCategories::Hoovers ? &lines.Hoovers
                                                                         : nullptr;
    // SetParameter() only ever shows a row, so all are hidden first. A backpack then gets one row,
    // a shovel three, and a drill or hoover four.
    for (int number = 0; number < ParameterCount; ++number) {
        _parameterPanels[number]->SetShown(false);
    }
    if (!list) {
        const BackpacksListSO& backpacks = Assets::Settings<BackpacksListSO>();
        const BackpackSettingsSO& backpack = ClampedAt(backpacks.Backpacks, good.Good.ModelNumber);
        SetParameter(0, "Shop_Info_Backpack",
                     backpacks.GetSizeFiller(ClampedAt(backpack.Size, level)), 0.15f);
        return;
    }
    // The model number picks the tool and its size, while power and speed are asked for by the
    // priority number; the two must not be swapped.
    const ToolSettingsSO& tool = ClampedAt(list->Tools, good.Good.ModelNumber);
    SetParameter(0, "Shop_Info_Size", list->GetSizeFiller(ClampedAt(tool.Size, level)), 0.15f);
    SetParameter(1, "Shop_Info_Power", list->GetOpacityFiller(rank, level), 0.2f);
    const float speed = list->GetSpeedFiller(rank, level);
    SetParameter(2, "Shop_Info_Speed", speed, 0.25f);
    if (good.Category != ShopCategories::Shovels) {
        // Stamina has no measure of its own here and shows the speed value. The fill times rise
        // from 0.15 to 0.3, so the lower bars finish later.
        SetParameter(3, "Shop_Info_Stamina", speed, 0.3f);
    }
}

void ShopInfoWindow::SetParameter(int number, const char* headerKey, float fill, float time) {
    _parameterPanels[number]->SetShown(true);
    _parameterHeaders[number]->SetText(Localize(headerKey));
    Tween::Fill(*this, *_parameterFillers[number], fill, time).OnReal();
}

void ShopInfoWindow::Show() {
    // A fade still running is stopped first, so that quick closing and opening does not leave two
    // fades working against each other. Input is taken at once, before the window is fully
    // visible.
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void ShopInfoWindow::Hide() {
    Tween::Kill(*_canvasGroup);
    // Input is given up before the fade, so the fading window takes no more clicks.
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
    // The flag falls without waiting for the fade, so a purchase announced meanwhile does not
    // bring the window back.
    _isOpen = false;
}
