/*
 * Plays the shop and the bank through their own screens. The tests start the game from a fragment
 * of save data, tap widgets by name, let game time pass, and then compare three views of the
 * outcome: the live record, the stored record and the text on screen. Purchases, prices and
 * shortages are mostly reached through the buttons a player would use, while a few tests raise an
 * event or call the purchase service directly. Store answers and remote values are set as named
 * options, and the remote ones must be in place between launch and boot. The waits matter, since a
 * tap or an event needs game time before its result can be checked.
 */
#include <cmath>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Monetization.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/services/purchases/IAP.h"
#include "game/stations/shop/BuyButton.h"
#include "game/stations/shop/GoodState.h"
#include "game/widgets/Theme.h"
#include "support/PlayTest.h"

namespace {

// The text is a run of fields without outer braces. Resource "0" is money and "1" is gems, so
// these tests begin with $5,000 and 50 gems.
constexpr const char* Wealthy =
    R"("Tutorial": {"CurrentState": 14, "IsCompleted": true},
       "Resources": {"Resources": {"0": 5000, "1": 50}})";
// Same lesson state but no resources, so the second shovel at 439 and the gem-priced hat are both
// out of reach.
constexpr const char* Broke = R"("Tutorial": {"CurrentState": 14, "IsCompleted": true})";

using ShopTest = PlayTest;

}  // namespace

TEST_F(ShopTest, TheShovelBoughtAndUpgradedDigsABiggerScoopAndIsKept) {
    Start(Wealthy);
    // The first scoop is measured before any purchase, and the last one at another spot, so the
    // two digs do not share a hole.
    const float before = DigSize({-2, 0, -2});
    EnterShop();
    _game->Tap("ShopUpgradePanel._buyButton#0");
    _game->Wait(0.5);
    _game->Tap("ShopUpgradePanel._buyButton#1");
    _game->Wait(0.5);
    // Upgrading and buying choose the shovel at once: the second, now in use.
    EXPECT_EQ(Record().Shop.Shovels.Levels[0], 1);
    EXPECT_TRUE(Record().Shop.Shovels.IsOpen[1]);
    EXPECT_EQ(Record().Shop.Shovels.ChoosenModel, 1);
    // The first upgrade costs 29 and the second shovel 439, which leaves 4,532. The counter on
    // screen is checked apart from the record, because it could lag behind it.
    EXPECT_EQ(Record().Resources.Money(), 5000 - 29 - 439);
    EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), "$4,532");
    // The same button now sells an upgrade, since the shovel it stands for is already open. This
    // step costs 59.
    _game->Tap("ShopUpgradePanel._buyButton#1");
    _game->Wait(0.5);
    EXPECT_EQ(Record().Shop.Shovels.Levels[1], 1);
    EXPECT_THAT(SoundsPlayed(), testing::AllOf(testing::Contains("coins"),
                                               testing::Contains(testing::StartsWith("upgrade_"))));
    // Seeds go into stock, paid in their own currency.
    _game->Tap("ShopUI._categoriesButtons#8");
    _game->Wait(0.3);
    _game->Tap("ShopUpgradePanel._buyButton#5");
    _game->Wait(0.3);
    EXPECT_EQ(Record().Shop.Plants.Amounts[5], 1);
    // One bag costs 2 gems, taking 50 down to 48, while the money total stays as it was.
    EXPECT_EQ(Record().Resources.HardCurrency(), 48);
    // A rope has no levels, so the one in hand offers nothing to pay for.
    const std::vector<GoodData>& catalogue = Assets::Settings<ShopCatalogue>().Goods;
    for (const GoodData& good : catalogue) {
        if (good.Category == ShopCategories::Ropes) {
            // At this point no rope has been bought, so a rope that is open from the start has no
            // button and one still to be bought has.
            EXPECT_EQ(GoodState::Of(good, Record().Shop).HasButton, !good.OpenFromStart);
        }
    }
    LeaveShop();
    EXPECT_EQ(Stored().Shop.Shovels.Levels[1], 1);
    // The stored record is read after leaving the shop and must hold the three shovel payments,
    // 5000 - 29 - 439 - 59 = 4473, with nothing taken for the seeds.
    EXPECT_EQ(Stored().Resources.Money(), 5000 - 29 - 439 - 59);

    EXPECT_GT(DigSize({2, 0, 2}), before);
}

TEST_F(ShopTest, AShortageChargesNothingAndOpensTheBankOnThatCurrency) {
    Start(Broke);
    EnterShop();
    _game->Tap("ShopUpgradePanel._buyButton#1");
    _game->Wait(0.5);
    EXPECT_FALSE(Record().Shop.Shovels.IsOpen[1]);
    // rfind with position 0 can match only at the very start, so this tests a prefix and leaves
    // the rest of the description free.
    EXPECT_EQ(TextOf("CurrencyShopUI._categoryDescription").rfind("Money", 0), 0u);
    // Its header says why it has opened.
    EXPECT_EQ(TextOf("CurrencyShopUI._header"), Localize("Shop_NotEnough_Money"));
    // The glow helmet costs gems.
    _game->Tap("CurrencyShopUI._exitButton");
    _game->Wait(0.3);
    _game->Tap("ShopUI._categoriesButtons#5");
    _game->Wait(0.3);
    _game->Tap("ShopUpgradePanel._buyButton#1");
    _game->Wait(0.5);
    EXPECT_EQ(TextOf("CurrencyShopUI._categoryDescription").rfind("Gems", 0), 0u);
    EXPECT_EQ(TextOf("CurrencyShopUI._header"), Localize("Shop_NotEnough_HardCurrency"));
    EXPECT_FALSE(Record().Shop.Hats.IsOpen[1]);

    // Already open, it only changes its tab.
    Heard opened{events::CurrencyShop::OnOpenCurrencyShop};
    // The gems shortage has left the bank open, and the listener was created after that, so its
    // count covers just this event.
    events::Shop::OnNotEnoughCurrency.Raise(ResourceTypes::Money);
    _game->Wait(0.3);
    EXPECT_EQ(opened.Times, 0);
    EXPECT_EQ(TextOf("CurrencyShopUI._categoryDescription").rfind("Money", 0), 0u);
}

TEST_F(ShopTest, ATabOpensAtItsFirstCardWhereverTheLastWasScrolledTo) {
    Start(Wealthy);
    EnterShop();
    const std::string first = TextOf("ShopUpgradePanel._name#0");
    // Three flicks, each dragging 900 units to the left. The ticks between the moves let the game
    // see a drag in steps rather than one jump.
    for (int swipe = 0; swipe < 3; ++swipe) {
        _game->Touch(ui::Screen::Phase::Down, 1, {1100, 450});
        for (const float x : {800, 500, 200}) {
            _game->Tick();
            _game->Touch(ui::Screen::Phase::Move, 1, {x, 450});
        }
        _game->Tick();
        _game->Lift(1);
        _game->Wait(1);
    }
    // Until the flick has died away.
    _game->Wait(3);
    // This relies on #0 meaning the first card still showing, so a different name proves that the
    // row has scrolled.
    EXPECT_NE(TextOf("ShopUpgradePanel._name#0"), first);
    // The radar's one card, and the first shovel again.
    _game->Tap("ShopUI._categoriesButtons#9");
    _game->Wait(0.3);
    const std::optional<ui::Widget> radar = ui::FindWidget("ShopUpgradePanel._name");
    ASSERT_TRUE(radar.has_value());
    // Whole is the full extent and Area the part on show, so equal values mean that scrolling has
    // cut nothing off the name.
    EXPECT_EQ(radar->Area, radar->Whole);
    _game->Tap("ShopUI._categoriesButtons#0");
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("ShopUpgradePanel._name#0"), first);
}

// From the moment it shows again, the action button is idle or says what it offers: never a blank.
TEST_F(ShopTest, TheActionButtonComesBackFromTheShopIdleOrWithItsWord) {
    Start(Wealthy);
    EnterShop();
    _game->Tap("ShopUI._exitButton");
    // Twenty steps of 0.1 s sample the two seconds after the exit, because a blank button might
    // last for only a moment.
    for (int tick = 0; tick < 20; ++tick) {
        _game->Wait(0.1);
        if (IsShown("InteractionView")) {
            const bool hasWord = !TextOf("InteractionView").empty();
            // Two booleans that differ mean exactly one is true: icon without word, or word
            // without icon. Both together would fail as well as neither.
            EXPECT_NE(IsShown("InteractionView._buttonIcon"), hasWord) << tick;
        }
    }
}

TEST_F(ShopTest, TheGemsCounterComesUpOnAChangeAndStaysWhileInTheShop) {
    Start(Wealthy);
    const auto isUp = [] { return IsShown("HardCurrencyResourcePanel._amountText"); };
    EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), "$5,000");
    EXPECT_FALSE(isUp());
    Record().Resources.AddCurrency(5, ResourceTypes::HardCurrency);
    _game->Wait(1);
    EXPECT_TRUE(isUp());
    EXPECT_EQ(TextOf("HardCurrencyResourcePanel._amountText"), "55");
    // The counter was still up one second after the change and has to be gone three seconds later.
    _game->Wait(3);
    EXPECT_FALSE(isUp());

    EnterShop();
    Record().Resources.AddCurrency(1, ResourceTypes::HardCurrency);
    // Five seconds is longer than the four after which the counter had gone outside the shop, so
    // it is the shop that keeps it up.
    _game->Wait(5);
    EXPECT_TRUE(isUp());
    LeaveShop();
    EXPECT_FALSE(isUp());
}

TEST_F(ShopTest, AStorePurchaseIsGrantedOnceAndSavedAtOnce) {
    Start(Broke);
    EnterShop();
    _game->Tap("ShopUI._categoriesButtons#5");
    // The third hat is sold only in the store; the sandbox asks, and charges nothing.
    _game->Set("store", "ask");
    // With the store set to ask, the tap only brings up the question. The hat must stay closed
    // until Store.buy is tapped.
    _game->Tap("ShopUpgradePanel._buyButton#2");
    _game->Wait(0.5);
    EXPECT_FALSE(Record().Shop.Hats.IsOpen[2]);
    _game->Tap("Store.buy");
    _game->Wait(1);
    EXPECT_TRUE(Record().Shop.Hats.IsOpen[2]);
    EXPECT_EQ(Record().Shop.Hats.ChoosenModel, 2);
    // The stored record is read while the shop is still open, so the save has to come from the
    // purchase and not from leaving.
    EXPECT_TRUE(Stored().Shop.Hats.IsOpen[2]);
    EXPECT_EQ(Stored().Analytics.GetIAP(StoreProductNames::MinerHat3), 1);
    // The extra time would let a repeated grant show up as a second purchase in the count.
    _game->Wait(5);
    EXPECT_EQ(Record().Analytics.IAPCount, 1);

    // Two purchases at once: each gives its own, once, whatever order they are answered in.
    _game->Set("store", "buy");
    int first = 0;
    int second = 0;
    // The second request goes out before any game time has passed for the first, so both are
    // waiting at once. Separate counters show whether an answer reached the wrong callback or came
    // twice.
    IAP::Instance()->MakePurchase(StoreProductNames::ShopMoney1, 1, [&] { ++first; });
    IAP::Instance()->MakePurchase(StoreProductNames::HardCurrency2, 3, [&] { ++second; });
    _game->Wait(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Stored().Analytics.GetIAP(StoreProductNames::HardCurrency2), 1);

    // A cancelled or failed purchase gives nothing.
    for (const char* answer : {"cancel", "down"}) {
        _game->Set("store", answer);
        // The callback shares the counter from the first purchase, so a value that stays at 1
        // shows that neither answer called it.
        IAP::Instance()->MakePurchase(StoreProductNames::ShopMoney2, 3, [&] { ++first; });
        _game->Wait(2);
        EXPECT_EQ(first, 1) << answer;
    }
}

TEST_F(ShopTest, ABankPackPaysItsAmountAndARemoteCoefficientScalesMoneyPrices) {
    // Launch and Boot are called apart so that the remote value is already set when the game
    // boots.
    Launch(Wealthy);
    _game->Set("remote.PriceCoef", "50");
    _game->Boot();
    EnterShop();
    // The coefficient is a percentage: half of 439 is 219.5, and the button must show $219, so the
    // price is not rounded up to 220.
    EXPECT_THAT(TextOf("ShopUpgradePanel._buyButton#1"), testing::HasSubstr("$219"));
    // Seeds keep their price.
    _game->Tap("ShopUI._categoriesButtons#8");
    _game->Wait(0.3);
    EXPECT_THAT(TextOf("ShopUpgradePanel._buyButton#0"), testing::HasSubstr("$49"));
    LeaveShop();
    _game->Wait(5);
    // Where the money button's offer sends the player in a shop.
    events::SpecialOffers::OnCallToOpenCurrencyShop.Raise(ResourceTypes::Money);
    _game->Wait(0.5);
    // Nothing was short: it is just the bank.
    EXPECT_EQ(TextOf("CurrencyShopUI._header"), Localize("Shop_CurrencyHeader"));
    // The bank builds its cards under the same widget names as the shop, so with the shop left
    // this taps the first bank pack. It pays 1,000 on top of the untouched 5,000.
    _game->Tap("ShopUpgradePanel._buyButton#0");
    _game->Wait(1.5);
    EXPECT_EQ(Record().Resources.Money(), 6000);
    EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), "$6,000");
    EXPECT_EQ(Stored().Resources.Money(), 6000);
}

TEST_F(ShopTest, TheHudButtonsLeadToTheShopAndOffersOnlyWhereTheRemoteSwitchAllowsIt) {
    Start(Wealthy);
    _game->Wait(3);
    EXPECT_FALSE(IsShown("ShopButton._button"));
    EXPECT_FALSE(IsShown("ShopOfferButtons._container"));
    Launch(Wealthy);
    _game->Set("remote.AppleReview", "1");
    _game->Boot();
    _game->Wait(3);
    ExpectTidyLayout();
    // Starts on a different offer from the expected one, so a click that nobody reports cannot
    // pass for BigMoney.
    SpecialOfferType asked = SpecialOfferType::RemoveAds;
    const Subscription offers =
        events::ShopOfferButtons::OnClick.Subscribe([&](SpecialOfferType type) { asked = type; });
    _game->Tap("ShopOfferButtons._extraCashButton");
    EXPECT_EQ(asked, SpecialOfferType::BigMoney);
    _game->Tap("ShopButton._button");
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("ShopUI._exitButton"));
}

TEST_F(ShopTest, ABuyButtonShowsItsPriceAndSaysWhenItIsClicked) {
    Start(Broke);
    auto& canvas = World::Get().Scene().Add<ui::Canvas>(CanvasOrder::Notice);
    // The button stands on a canvas of its own, outside any shop, so the two listeners hear clicks
    // on this button alone.
    BuyButton& button = BuyButton::Build(canvas, "TestButton", ui::Centered({400, 120}, {0, -300}));
    canvas.Wake();
    Heard locations{events::BuyButton::OnOpenLocationButtonClick};
    Heard goods{events::BuyButton::OnBuyButtonClick};

    const LocationSettingsSO location{
        .CurrencyPrice = {PriceType::Rewarded, ResourceTypes::Money, 3}};
    // The price asks for three rewarded views and one is given as done. That must yield three
    // marks, of which two share a colour and one differs.
    button.Initialize(location, location.CurrencyPrice, 1);
    _game->Wait(0.1);
    std::vector<Color> marks;
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        if (widget.Name.starts_with("BuyButton._rewardedMarks")) {
            // The cast is unchecked, so the name prefix has to match nothing but panels.
            marks.push_back(static_cast<ui::Panel*>(widget.Source)->Style.Face);
        }
    }
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], marks[1]);
    EXPECT_NE(marks[1], marks[2]);
    _game->Tap("TestButton");
    EXPECT_EQ(locations.Times, 1);

    // A store good says so while the store cannot sell, and is still heard.
    _game->Set("store", "down");
    const std::vector<GoodData>& catalogue = Assets::Settings<ShopCatalogue>().Goods;
    const GoodData& crown =
        *std::find_if(catalogue.begin(), catalogue.end(),
                      [](const GoodData& good) { return good.Name == "Shop_Hats_3_Name"; });
    ASSERT_TRUE(crown.Price.IsIAP());
    // Initialising the same button again turns it from a location button into a goods button, so
    // its next click raises the other event.
    button.Initialize(crown, {PriceType::IAP, ResourceTypes::Money, 3}, false);
    EXPECT_THAT(TextOf("TestButton"), testing::HasSubstr("Store offline"));
    _game->Tap("TestButton");
    EXPECT_EQ(goods.Times, 1);

    button.Lock();
    _game->Wait(0.3);
    // Tap throws when the widget cannot be tapped, which is how the lock is seen. The goods count
    // then has to stay at 1.
    EXPECT_THROW(_game->Tap("TestButton"), std::exception);
    EXPECT_EQ(goods.Times, 1);
}

TEST_F(ShopTest, TheBankKioskOpensOnMoneyAndItsExitSavesWithoutTakingALessonsStep) {
    // The lesson that sends the player into the tool shop lets every shop be entered.
    Start(R"("Tutorial": {"CurrentState": 11}, "Resources": {"Resources": {"0": 700}})");
    // Stands the player 3.4 m from the kiosk at the same depth and turns the view to it, then
    // waits for the interaction button to appear. It is shared because the kiosk must open the
    // same way twice.
    const auto enterBank = [this] {
        _game->Place({12.2f, 0, 8.6f});
        _game->Look({15.6f, 1.4f, 8.6f});
        _game->Wait(0.6);
        _game->Tap("InteractionView");
        _game->Wait(0.6);
    };
    enterBank();
    EXPECT_EQ(TextOf("CurrencyShopUI._header"), Localize("Shop_CurrencyHeader"));
    EXPECT_EQ(TextOf("CurrencyShopUI._categoryDescription").rfind("Money", 0), 0u);
    EXPECT_FALSE(IsShown("ControlUI._moveJoystick"));
    Record().Resources.AddCurrency(50, ResourceTypes::Money);
    _game->Tap("CurrencyShopUI._exitButton");
    _game->Wait(0.5);
    // The 50 was added while the bank was open, so finding 700 + 50 in the stored record shows
    // that the exit saved it.
    EXPECT_EQ(Stored().Resources.Money(), 750);
    EXPECT_TRUE(IsShown("ControlUI._moveJoystick"));
    // Saved state 11 is this very step, so the lesson still waits for the tool shop after a visit
    // to the bank.
    EXPECT_EQ(Record().Tutorial.CurrentState, TutorialStates::OpenShopStation);
    // Its collider is back, so it opens again.
    enterBank();
    EXPECT_TRUE(IsShown("CurrencyShopUI._exitButton"));
}

// Cards of one height share their edges, and small ones pair into two rows that start at the left.
TEST_F(ShopTest, CardsStandInEvenRows) {
    Start(Wealthy);
    EnterShop();
    // The shovels hold a larger card among the others; the sodas leave one small card alone.
    for (const char* tab : {"ShopUI._categoriesButtons#0", "ShopUI._categoriesButtons#7",
                            "ShopUI._categoriesButtons#6"}) {
        _game->Tap(tab);
        _game->Wait(0.5);
        std::set<float> tops;
        std::set<float> bottoms;
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            // The prefix ends in #, which picks out the cards themselves and skips their parts,
            // named with a dot after the panel.
            if (widget.Name.starts_with("ShopUpgradePanel#")) {
                // Rounding keeps tiny layout fractions from counting as separate edges. Two rows
                // give at most two distinct tops and two distinct bottoms.
                tops.insert(std::round(widget.Whole.Max.y));
                bottoms.insert(std::round(widget.Whole.Min.y));
            }
        }
        EXPECT_LE(tops.size(), 2u) << tab;
        EXPECT_LE(bottoms.size(), 2u) << tab;
        const ui::Rect first = ui::FindWidget("ShopUpgradePanel#0")->Whole;
        // The set is sorted and y grows upward, so its last value is the highest top: the first
        // card must stand in the upper row.
        EXPECT_EQ(std::round(first.Max.y), *tops.rbegin()) << tab;
    }
    // This looks at the last tab of the loop, #6, where the third card must stand level with the
    // first.
    EXPECT_EQ(std::round(ui::FindWidget("ShopUpgradePanel#2")->Whole.Max.y),
              std::round(ui::FindWidget("ShopUpgradePanel#0")->Whole.Max.y));
}

TEST_F(ShopTest, ALockedCardIsNobodysBestPick) {
    Start(Wealthy);
    EnterShop();
    EXPECT_TRUE(IsShown("ShopUpgradePanel._recommendedPanel"));
    LeaveShop();
    // The lesson's shop sells the first shovel alone.
    Start(R"("Tutorial": {"CurrentState": 11}, "Resources": {"Resources": {"0": 700}})");
    EnterShop();
    EXPECT_TRUE(IsShown("ShopUpgradePanel._lock#1"));
    // The 700 would cover the second shovel at 439, so it is the lock and not a lack of money that
    // takes the recommendation away.
    EXPECT_FALSE(IsShown("ShopUpgradePanel._recommendedPanel"));
}
