/*
 * Runs a shop window: it picks the current tab's goods from the catalogue, builds a card for each
 * and turns a buy click into a payment and a grant. _activePanels is built from _activeGoods in
 * the same order, and the layout relies on equal indices in both. A click goes through
 * OnBuyClick() and RouteBuy(), which either pays from the record or hands over to the store. Buys,
 * upgrades and choices come back as events that rebuild the cards from the record.
 */
#include "game/stations/shop/Shop.h"

#include "engine/assets/Assets.h"
#include "game/common/Amounts.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/purchases/IAP.h"
#include "game/services/sound/SoundSystem.h"
#include "game/stations/shop/GoodState.h"
#include "game/stations/shop/ShopGrant.h"
#include "game/widgets/Pieces.h"

namespace {

// After free money, the next is offered a little later.
constexpr float ReofferDelay = 3;

}  // namespace

// The UI must list at least one tab, for the first one is what the shop starts on.
void Shop::Start() {
    ChangeCategory(_ui->Categories().front().Category);
    OfferRewardedPanels();
}

void Shop::BuildRewardedPanels(ui::Node& window) {
    using namespace ui::Anchor;
    // The x offset comes to 470 - 642 = -172, so the row ends 172 in from the window's right edge.
    // Two panels of 225 and a gap of 16 take 466 of its 470.
    auto& row = window.Put<ui::Stack>(
        "", ui::At(TopRight, {RewardedRowWidth - RewardedRowReach, -34}, {RewardedRowWidth, 100}),
        ui::Stack::Flow::Row, 16, Right);
    _rewardedPanelMoney =
        RewardedButtonPanel::Build(row, "Shop._rewardedPanelMoney", ui::Centered({225, 100}),
                                   RewardedPlacementTypes::FreeMoney);
    _rewardedPanelHardCurrency =
        RewardedButtonPanel::Build(row, "Shop._rewardedPanelHardCurrency", ui::Centered({225, 100}),
                                   RewardedPlacementTypes::FreeHardCurrency);
}

void Shop::OfferRewardedPanels() {
    // The offer is tried at the start and again when a save has loaded or the tutorial has
    // finished, since either can make this condition true.
    if (!SaveSystem::Data().Tutorial.IsCompleted) {
        return;
    }
    if (_rewardedPanelMoney) {
        OfferFreeCurrency(*_rewardedPanelMoney, ResourceTypes::Money);
    }
    if (_rewardedPanelHardCurrency) {
        OfferFreeCurrency(*_rewardedPanelHardCurrency, ResourceTypes::HardCurrency);
    }
}

// The currency goes straight into the record, so that it arrives also when the shop has closed
// while the ad played.
void Shop::OfferFreeCurrency(RewardedButtonPanel& panel, ResourceTypes type) {
    const AdsSettings& ads = AdsSystem::Settings();
    const int amount =
        type == ResourceTypes::Money ? ads.RewardedSoftCurrency : ads.RewardedHardCurrency;
    // The answer comes after the ad, when the shop or the panel may be gone. Refs let the callback
    // test for that: the currency is added in either case, and only the next offer depends on both
    // being there.
    Ref<Shop> self = *this;
    Ref<RewardedButtonPanel> offered = panel;
    panel.TryToActivate(
        [self, offered, type, amount] {
            SaveSystem::Resources().AddCurrency(amount, type);
            if (self && offered) {
                self->After(ReofferDelay,
                            [self, offered, type] { self->OfferFreeCurrency(*offered, type); });
            }
        },
        "", "+" + (type == ResourceTypes::Money ? Amounts::Money(amount) : Amounts::Gems(amount)));
}

void Shop::OnEnable() {
    Listen(events::BuyButton::OnBuyButtonClick,
           [this](const GoodData& good, const PriceData& price, bool isUpgrade) {
               OnBuyClick(good, price, isUpgrade);
           });
    // A store purchase may be answered at any time, and a choice may be made on the info window.
    Listen(events::ShopUpgradePanel::OnChoosenClick, [this] { SpawnGoodsPanels(); });
    Listen(events::Shop::OnBuy, [this](const GoodData&, const PriceData&) { SpawnGoodsPanels(); });
    Listen(events::Shop::OnUpgrade,
           [this](const GoodData&, const PriceData&) { SpawnGoodsPanels(); });
    Listen(events::SaveSystem::OnFinishLoading, [this] { OfferRewardedPanels(); });
    Listen(events::Tutorial::OnFinishTutorial, [this] { OfferRewardedPanels(); });
    std::vector<ShopCategoryButton>& tabs = _ui->CategoryButtons();
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        // The number is captured by value, so each button keeps its own; it must match the tab's
        // place in Categories().
        Listen(tabs[tab].Button->OnClick, [this, tab] { OnCategoryButtonClick(tab); });
    }
}

void Shop::OnCategoryButtonClick(int buttonNum) {
    ChangeCategory(ClampedAt(_ui->Categories(), buttonNum).Category);
    ClickFeedback();
}

// The order matters: the UI is told the old and the new tab before _category is overwritten, and
// the goods are picked before the cards are built from them. Choosing the current tab again runs
// through all of it and scrolls back to the start.
void Shop::ChangeCategory(ShopCategories category) {
    _ui->UpdateCategory(_category, category);
    _category = category;
    UpdateActiveGoods();
    SpawnGoodsPanels();
    _ui->Cards().ScrollToStart();
    SetupForTutorial();
}

// The list holds pointers into the catalogue, not copies, so the catalogue's goods must stay where
// they are. GetSortNumber() compares addresses too: a copy of a good that is shown would still
// give -1.
void Shop::UpdateActiveGoods() {
    _activeGoods.clear();
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (good.Category == _category) {
            _activeGoods.push_back(&good);
        }
    }
    using enum ShopCategories;
    const SaveData& data = SaveSystem::Data();
    const bool isTool = _category == Shovels || _category == Drills || _category == Hoovers ||
                        _category == Backpacks;
    if (data.Tutorial.IsCompleted && data.Analytics.IAPCount > 0 && isTool) {
        // Higher PanelSize values come first once IAPCount is above zero. The sort is stable, so
        // goods of equal size keep the catalogue's order.
        std::stable_sort(
            _activeGoods.begin(), _activeGoods.end(),
            [](const GoodData* a, const GoodData* b) { return a->PanelSize > b->PanelSize; });
    }
}

int Shop::GetSortNumber(const GoodData& good) const {
    const auto found = std::find(_activeGoods.begin(), _activeGoods.end(), &good);
    return found == _activeGoods.end() ? -1 : static_cast<int>(found - _activeGoods.begin());
}

void Shop::SpawnGoodsPanels() {
    _ui->ShowInDevelopment(_activeGoods.empty());
    // The cards are built anew rather than updated, so whatever was set on an old card, such as a
    // tutorial lock, is lost here. A card may already be gone, hence the test.
    for (const Ref<ShopUpgradePanel>& card : _activePanels) {
        if (card) {
            card->Owner().Destroy();
        }
    }
    _activePanels.clear();
    if (_finishMargin) {
        _finishMargin->Destroy();
    }
    ui::Node& row = *_ui->Cards().Content().ShownChildren().front();
    // The margin is made empty here and gets its size and place from PlaceCards(), once the width
    // of the whole row is known.
    _finishMargin = row.Put<ui::Node>("", ui::Centered({0, 0}));
    const ShopPanelSettings& panels = Assets::Settings<ShopCatalogue>().Panels;
    for (const GoodData* good : _activeGoods) {
        ShopUpgradePanel& card = ShopUpgradePanel::Build(
            row, ui::Centered(panels.SizeOf(good->PanelSize)), good->PanelSize);
        card.Initialize(*good);
        card.Owner().Wake();
        _activePanels.push_back(card);
    }
    // This needs every card in _activePanels, as it places them by the index of their good.
    PlaceCards();
    _ui->SetupCoupons();
}

// Large cards stand in a row; small ones stack in pairs, one above the middle and one below, so
// that they make two even rows: one left alone stands in the upper.
float Shop::PlaceCards() {
    if (_activeGoods.empty()) {
        return 0;
    }
    const ShopPanelSettings& panels = Assets::Settings<ShopCatalogue>().Panels;
    const auto sizeOf = [&](size_t number) {
        return panels.SizeOf(_activeGoods[number]->PanelSize);
    };
    // These are the centres of the cards. Take three small cards of 200 by 100, with offsets of 20
    // at the start, 10 between, 30 at the finish and 5 in height. The first two share x = 20 + 100
    // = 120, at y = 55 and -55; the third stands alone at x = 120 + 100 + 10 + 100 = 330, y = 55.
    // The width is then 330 + 100 + 30 = 460.
    std::vector<Vec2> positions;
    float x = panels.StartOffset + sizeOf(0).x / 2;
    float sign = 1;
    for (size_t number = 0; number < _activeGoods.size(); ++number) {
        const Vec2 size = sizeOf(number);
        const bool isLast = number + 1 == _activeGoods.size();
        if (_activeGoods[number]->PanelSize != ShopPanelSizes::Small) {
            positions.push_back({x, 0});
            if (!isLast) {
                x += size.x / 2 + panels.BetweenOffset + sizeOf(number + 1).x / 2;
            }
            sign = 1;
            continue;
        }
        positions.push_back({x, sign * (size.y / 2 + panels.HeightOffsetBetweenSmall)});
        // Only an upper card followed by another small one leaves x as it is, so that the next
        // card lands below it. In all other cases the column is finished and x moves on.
        if (sign > 0 && !isLast && _activeGoods[number + 1]->PanelSize == ShopPanelSizes::Small) {
            sign = -1;
            continue;
        }
        sign = 1;
        if (!isLast) {
            x += size.x / 2 + panels.BetweenOffset + sizeOf(number + 1).x / 2;
        }
    }
    const float width = x + sizeOf(_activeGoods.size() - 1).x / 2 + panels.FinishOffset;
    // A row narrower than the window is centred in it.
    const float shift = std::max(0.0f, (_ui->Cards().Size().x - width) / 2);
    // The left anchor wants a card's left edge, so half its width is taken off the centre. In a
    // window 600 wide, a row of 460 is shifted by 70, and a card of 200 centred at 120 starts at
    // 70 + 120 - 100 = 90.
    for (size_t number = 0; number < _activePanels.size(); ++number) {
        const Vec2 size = sizeOf(number);
        static_cast<ui::Node&>(_activePanels[number]->Owner())
            .Place(ui::At(ui::Anchor::Left,
                          {shift + positions[number].x - size.x / 2, positions[number].y}, size));
    }
    // The scroll reaches only as far as what the row holds, so a node of its own holds the margin
    // after the last card.
    _finishMargin->Place(ui::At(ui::Anchor::Left, {shift + width - panels.FinishOffset, 0},
                                {panels.FinishOffset, 1}));
    return width;
}

bool Shop::Sells(const GoodData& good) const {
    const std::vector<ShopCategory>& tabs = _ui->Categories();
    return std::any_of(tabs.begin(), tabs.end(),
                       [&](const ShopCategory& tab) { return tab.Category == good.Category; });
}

void Shop::OnBuyClick(const GoodData& good, const PriceData& price, bool isUpgrade) {
    if (Sells(good)) {
        RouteBuy(good, price, isUpgrade);
    }
}

void Shop::RouteBuy(const GoodData& good, const PriceData& price, bool isUpgrade) {
    // The upgrade flag is tested first, so an upgrade is paid in game currency even when the good
    // itself is sold through the store.
    if (isUpgrade || good.Price.IsNotIAP()) {
        PayWithGameCurrency(good, price, isUpgrade);
        return;
    }
    if (!good.Price.IsIAP() || !IAP::Instance()) {
        // Without a store price or a store service, the click ends here with nothing charged.
        return;
    }
    // The store grants the product itself, even after a restart; the shop only shows it, and may
    // have closed by then.
    IAP::Instance()->MakePurchase(good.Price.IAPName, static_cast<float>(good.Price.IAPPrice),
                                  [&good] {
                                      // The callback holds a reference to the good, so callers
                                      // must pass one that outlives the purchase, such as a
                                      // catalogue entry. The price is empty because nothing was
                                      // taken from the record.
                                      events::Shop::OnBuy.Raise(good, {});
                                      SoundSystem::TryToBuy();
                                  });
}

void Shop::PayWithGameCurrency(const GoodData& good, const PriceData& price, bool isUpgrade) {
    ShopData& shop = SaveSystem::ShopData();
    PlayerResourceData& resources = SaveSystem::Resources();
    // A coupon takes the place of the payment: the currency is left alone, and the upgrade is
    // announced with an empty price.
    if (isUpgrade && shop.HasFreeUpgradeCoupon()) {
        shop.SpendCoupon();
        _ui->SetupCoupons();
        SuccessfulBuy(good, {});
    } else if (resources.TryToRemoveCurrency(price)) {
        // What is spent in all is the analytics' to count, on the buy's event.
        if (price.CurrencyType == ResourceTypes::HardCurrency) {
            AnalyticsData& analytics = SaveSystem::Data().Analytics;
            analytics.HardCurrencySpend = SaturatingAdd(analytics.HardCurrencySpend, price.Price);
        }
        SuccessfulBuy(good, price);
    } else {
        // Nothing has been taken at this point. The event names the currency that was short, and
        // the return skips the tutorial lock, so the player can still buy.
        events::Shop::OnNotEnoughCurrency.Raise(price.CurrencyType);
        return;
    }
    LockAfterTutorialBuy();
}

void Shop::SuccessfulBuy(const GoodData& good, const PriceData& paid) {
    // The grant comes before the cards are rebuilt, since they read the new level, stock and price
    // from the record.
    ShopGrant::Grant(good, paid);
    SoundSystem::TryToBuy();
    SpawnGoodsPanels();
}

void Shop::SetupForTutorial() {
    // The tutorial's pointing finger belongs to the tutorial's own window.
}

// One buy is all the tutorial allows: the first card loses its button and the rest are locked. It
// has to run after SuccessfulBuy(), whose rebuilt cards would come without the locks.
void Shop::LockAfterTutorialBuy() {
    if (!TutorialStatus::IsRunning() || _activePanels.empty()) {
        return;
    }
    _activePanels.front()->LockBuyButton();
    for (size_t number = 1; number < _activePanels.size(); ++number) {
        _activePanels[number]->LockForTutorial();
    }
}
