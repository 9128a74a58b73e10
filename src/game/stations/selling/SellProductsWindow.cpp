/*
 * Runs the selling window: it lists what is carried, offers to sell all of it, plainly or for more
 * after an ad, and holds the way out. Opening fills the list from the save, and each change to the
 * carried finds fills it again, so a sale does not touch the rows itself: it changes the save and
 * the list follows. Rows come from a pool that only grows. The sale of everything works from the
 * save alone and needs no window.
 */
#include "game/stations/selling/SellProductsWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/bases/Prompt.h"
#include "game/catalogue/Boosts.h"
#include "game/catalogue/CollectablesList.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/widgets/CounterDock.h"
#include "game/widgets/Pieces.h"

namespace raised = events::SellProductsWindow;

namespace {

// A player who has just sold this much is asked for a review.
constexpr int ReviewWorthySale = 2000;
const Vec2 CardSize{1220, 860};

}  // namespace

SellProductsWindow& SellProductsWindow::Build(ui::Node& card) {
    using namespace ui::Anchor;
    auto& window = card.Attach<SellProductsWindow>();
    window._header =
        card.Put<ui::Text>("SellProductsWindow._header", ui::At(Top, {0, -34}, {440, 76}),
                           Theme::Ink.Sized(64), Localize("Sell_Header"));
    window._description =
        card.Put<ui::Text>("SellProductsWindow._description", ui::At(Top, {0, -128}, {820, 44}),
                           Theme::Ink.Sized(32), Localize("Sell_Desc"));
    auto& well = card.Put<ui::Panel>("", ui::Span(BottomLeft, TopRight),
                                     Theme::Flat(Lerp(Theme::Sand, Theme::Cream, 0.4f), 30));
    well.Place({BottomLeft, TopRight, {0, -10}, {-90, -360}});
    window._panelsParent = Pieces::ScrollList(well, "SellProductsWindow._panelsParent",
                                              ui::Fill(12), ui::Stack::Flow::Column);
    window._list = window._panelsParent->Content().Put<ui::Stack>("", ui::Fill(),
                                                                  ui::Stack::Flow::Column, 12, Top);
    window._nothingToSellText = well.Put<ui::Text>("SellProductsWindow._nothingToSellText",
                                                   ui::Centered({800, 140}), Theme::Ink.Sized(40));
    auto& buttons =
        card.Put<ui::Stack>("", ui::At(Bottom, {0, 40}, {1140, 112}), ui::Stack::Flow::Row, 30);
    window._sellAllButton = Pieces::TextButton(buttons, "SellProductsWindow._sellAllButton",
                                               ui::Centered({540, 112}), Theme::Green, "");
    window._sellAllButtonText = Pieces::Caption(*window._sellAllButton);
    window._rvPanel =
        RewardedButtonPanel::Build(buttons, "SellProductsWindow._rvPanel", ui::Centered({540, 112}),
                                   RewardedPlacementTypes::SellAll);
    ui::Text::ShareSize({window._sellAllButtonText.Get(), &window._rvPanel->Caption()});
    return window;
}

// A refill that comes from this event follows a change made while the window is open, hence the
// false: an empty list then gets the text for after a sale, not the one for arriving with nothing.
void SellProductsWindow::OnEnable() {
    Listen(events::PlayerResourceData::OnChangeCollectables,
           [this](const std::map<std::string, int>& carried) { Initialize(carried, false); });
    Listen(_sellAllButton->OnClick, &SellProductsWindow::OnSellAllButtonClick);
}

// Hands out the next pooled row and builds one only when all are in use. With three rows in the
// pool and two shown, the row at index 2 is taken; with three shown, a fourth is built first. This
// works because the shown rows are the front of the pool in the same order, so `_sellPanels` must
// not be reordered or thinned out on its own.
SellProductObject& SellProductsWindow::TakeRow() {
    if (_sellPanels.size() == _pool.size()) {
        SellProductObject& row = SellProductObject::Build(*_list);
        _pool.emplace_back(row);
        row.Owner().Wake();
    }
    SellProductObject& row = *_pool[_sellPanels.size()];
    row.Owner().SetActive(true);
    _sellPanels.emplace_back(row);
    return row;
}

// A carried key that no find has gets no row: it cannot be priced.
void SellProductsWindow::Initialize(const std::map<std::string, int>& collectables,
                                    bool isOnEnter) {
    // Every pooled row is hidden and the count of shown rows goes back to zero, so that TakeRow
    // starts again from the front. Without this, rows of finds already sold would stay in view.
    for (const Ref<SellProductObject>& row : _pool) {
        row->Owner().SetActive(false);
    }
    _sellPanels.clear();
    const auto& list = Assets::Settings<CollectablesList>();
    int total = 0;
    for (const auto& [key, units] : collectables) {
        if (const CollectableSO* item = list.GetCollectableByKey(key)) {
            SellProductObject& row = TakeRow();
            row.Initialize(*item, units);
            total = SaturatingAdd(total, row.TotalPrice());
        }
    }
    // With a single row its own button already sells everything, so this one appears from two rows
    // up, and only if they bring any money.
    _sellAllButton->SetActive(total > 0 && _sellPanels.size() > 1);
    _rvPanel->Deactivate();
    // The offer was withdrawn just above because its price belongs to the old list. The conditions
    // are tested in order, so in the tutorial or with nothing to earn the panel is not even asked.
    // Unlike the plain button, the offer can stand beside a single row. The price passed here is
    // for display: SellAll works out the sum again from the finds carried and the boosts running
    // at that time.
    const bool isOffered =
        total > 0 && !TutorialStatus::IsRunning() &&
        _rvPanel->TryToActivate([] { SellAll(true); }, "", PriceTextOf(RewardedPriceOf(total)));
    _rvPanel->Panel().SetShown(isOffered);
    _sellAllButtonText->SetText(
        fmt::format("{} {}", Localize("Sell_SellAllFor"), PriceTextOf(total)));
    _nothingToSellText->SetText(
        Localize(isOnEnter ? "Sell_NothingToSellOnEnter" : "Sell_NothingToSellAfterSell"));
    // Goes by the rows and not by the map, so the text also shows when every carried key is
    // unknown.
    _nothingToSellText->SetActive(_sellPanels.empty());
}

// The feedback comes before the sale, because selling empties the save and the refill that follows
// hides this very button.
void SellProductsWindow::OnSellAllButtonClick() {
    VibrateSystem::TryToTaptic(TapticTypes::Click);
    SoundSystem::TryToBuy();
    Tween::Punch(*this, *_sellAllButton, 0.1f, 0.3f).OnReal();
    SellAll();
}

// The ad multiplies the sum, but the gain over the plain price is capped. With a coefficient of 2
// and a top profit of 500, a total of 300 gives the smaller of 600 and 800, so 600, while a total
// of 900 gives the smaller of 1800 and 1400, so 1400.
int SellProductsWindow::RewardedPriceOf(int total) {
    const AdsSettings& ads = Assets::Settings<AdsSettings>();
    const float money = static_cast<float>(total);
    return RoundToInt(
        std::min(ads.RewardedSellCoefficient * money,
                 static_cast<float>(SaturatingAdd(total, ads.RewardedSellMaxProfit))));
}

// Adds up units and money first, while the finds are still in the save, then reports and pays, and
// clears them at the end. Keys that belong to no find add neither units nor money. Prices are
// taken afresh here, not from the rows.
void SellProductsWindow::SellAll(bool isRewardedSell) {
    const auto& list = Assets::Settings<CollectablesList>();
    int units = 0;
    int money = 0;
    for (const auto& [key, amount] : SaveSystem::Resources().Collectables) {
        if (const CollectableSO* item = list.GetCollectableByKey(key)) {
            units = SaturatingAdd(units, amount);
            money = SaturatingAdd(money, SellProductObject::UnitPriceOf(*item) * amount);
        }
    }
    if (isRewardedSell) {
        money = RewardedPriceOf(money);
    }
    // Tested after the ad's bonus, so a bonus can lift a sale over the mark. Exactly 2000 does not
    // ask; 2001 does.
    if (money > ReviewWorthySale) {
        PlayStoreServicesHandler::CallRateUs();
    }
    raised::OnSellAll.Raise(money);
    raised::OnSellAllAmount.Raise(units);
    GlobalEventsManager::EarnSoftCurrency(money);
    PlayerResourceData& resources = SaveSystem::Resources();
    resources.AddCurrency(money, ResourceTypes::Money);
    resources.ClearCollectables();
}

SellingUI& SellingUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    Pieces::Backdrop(canvas, Theme::Flat(Color::Hex(0x2A1A0E, 0.45f), 0));
    auto& card =
        canvas.Put<ui::Panel>("SellingUI._card", ui::Centered(CardSize, {0, -40}), Theme::Card);
    card.KeepsClear = true;
    auto& window = canvas.Attach<SellingUI>();
    window._products = SellProductsWindow::Build(card);
    window._exitButton =
        Pieces::GlyphButton(card, "SellingUI._exitButton", ui::At(TopRight, {-26, -26}, Vec2(112)),
                            Theme::Red, Glyph::Close);
    // The money counts up there as finds are sold.
    CounterDock::Build(card, {24, -24});
    return window;
}

// The window fills itself here, so each opening starts from the finds carried at that moment, with
// the text for someone who has just arrived.
void SellingUI::OnEnable() {
    MiniGameUI::OnEnable();
    _products->Initialize(SaveSystem::Resources().Collectables, true);
    // In the tutorial the way out opens once the find is sold, unless there is nothing to sell.
    _exitButton->SetShown(!TutorialStatus::IsRunning() ||
                          SaveSystem::Resources().Collectables.empty());
    // The button's state is set once on opening; after that this event can only show it, and no
    // other tutorial step changes it.
    Listen(events::Tutorial::OnUpdateTutorialState, [this](const TutorialStep& step) {
        if (step.State == TutorialStates::CloseSellStation) {
            _exitButton->SetShown(true);
        }
    });
}
