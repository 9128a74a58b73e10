/*
 * Sells finds at the stall and checks the shown prices, the money, the stored record and the
 * camera's move to the stall. Prices are read from the catalogue and the expected sums worked out
 * from them, so a change of price need not break a test. The player must stand before the stall
 * and open it through the interaction view before any of its widgets can be used.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/catalogue/CollectablesList.h"
#include "game/common/Amounts.h"
#include "support/PlayTest.h"

namespace {

class SellingTest : public PlayTest {
protected:
    // The argument goes between the braces of the collectables, so an empty string starts with an
    // empty backpack. The player begins with 100 coins.
    void StartCarrying(const std::string& carried) {
        Start(fmt::format(R"("Resources": {{"Resources": {{"0": 100}}, "Collectables": {{{}}}}})",
                          carried));
    }

    // Needs the stall to be closed. The waits let the interaction view come up and then the
    // stall's card open.
    void OpenStall() {
        _game->Place({-7, 0, 12.6f});
        _game->Look({-7, 1.2f, 15.4f});
        _game->Wait(1);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
    }

    static const CollectableSO& Find(std::string_view key) {
        // The key has to be in the catalogue, since the result is dereferenced unchecked.
        return *Assets::Settings<CollectablesList>().GetCollectableByKey(key);
    }

    static int Money() { return Record().Resources.Money(); }
};

}  // namespace

TEST_F(SellingTest, EachStackSellsForItsPriceAndLeavingSavesTheTakings) {
    StartCarrying(R"("old_boot": 2, "tin_cup": 3)");
    OpenStall();
    const int boot = Find("old_boot").SellPrice;
    const int cup = Find("tin_cup").SellPrice;
    // A row's button sells its whole stack, so two boots are offered at twice the price of one.
    EXPECT_EQ(TextOf("SellProductObject._sellButton#0"), Amounts::Money(2 * boot));
    EXPECT_EQ(TextOf("SellProductObject._have#1"), Localize("Sell_YouHave") + ": 3");
    EXPECT_EQ(TextOf("SellProductsWindow._sellAllButton"),
              Localize("Sell_SellAllFor") + " " + Amounts::Money(2 * boot + 3 * cup));

    _game->Tap("SellProductObject._sellButton#0");
    _game->Wait(0.1);
    EXPECT_EQ(Money(), 100 + 2 * boot);
    // The cup's row is now the sole one and is found without a number. With a single stack left
    // the button for selling everything is not shown.
    EXPECT_EQ(TextOf("SellProductObject._name"), Find("tin_cup").GetLocalizedName());
    EXPECT_FALSE(IsShown("SellProductsWindow._sellAllButton"));
    _game->Tap("SellProductObject._sellButton");
    _game->Wait(0.5);
    // The money stands in the stall's header while it is open.
    EXPECT_EQ(TextOf("MoneyResourcePanel._amountText"), Amounts::Money(100 + 2 * boot + 3 * cup));
    const ui::Rect counter = ui::FindWidget("MoneyResourcePanel._canvasGroup")->Area;
    // The overlap of the counter and the card equals the counter, so the counter lies wholly
    // inside the card.
    EXPECT_EQ(counter.Within(ui::FindWidget("SellingUI._card")->Area), counter);
    EXPECT_EQ(TextOf("SellProductsWindow._nothingToSellText"),
              Localize("Sell_NothingToSellAfterSell"));

    _game->Tap("SellingUI._exitButton");
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("SellingUI._card"));
    // Read from storage, where the sale must have arrived without a save being asked for here.
    EXPECT_EQ(Stored().Resources.Money(), Money());
    EXPECT_TRUE(Stored().Resources.Collectables.empty());
}

TEST_F(SellingTest, SellingAllClearsTheBackpackAndABigSaleAsksForAReview) {
    StartCarrying("");
    OpenStall();
    EXPECT_EQ(TextOf("SellProductsWindow._nothingToSellText"),
              Localize("Sell_NothingToSellOnEnter"));
    EXPECT_FALSE(IsShown("SellProductsWindow._sellAllButton"));
    const int crown = Find("golden_crown").SellPrice;
    const int watch = Find("pocket_watch").SellPrice;
    // The most crowns that, with a watch, still come to no more than the mark.
    const int crowns = (2000 - watch) / crown;
    ASSERT_GE(crowns, 0);
    // Past the review prompt's rest after the start.
    _game->Wait(300);
    int money = Money();
    // The first sale stays at or under the mark and must launch no review; the second has one
    // crown more and must launch one.
    for (const int extra : {0, 1}) {
        for (int i = 0; i < crowns + extra; ++i) {
            Record().Resources.AddCollectable("golden_crown");
        }
        Record().Resources.AddCollectable("pocket_watch");
        _game->Wait(0.1);
        // Drops the calls made so far, so the count below belongs to this sale alone.
        _game->TakeJournal();
        _game->Tap("SellProductsWindow._sellAllButton");
        _game->Wait(2);
        money += (crowns + extra) * crown + watch;
        EXPECT_EQ(Money(), money);
        EXPECT_TRUE(Record().Resources.Collectables.empty());
        const auto calls = _game->TakeJournal().Calls;
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const auto& call) { return call.Name == "LaunchFlow"; }),
                  extra);
    }
}

// Halves go to the even neighbour; a row used again forgets a boost that has ended.
TEST_F(SellingTest, ABoostedPriceIsRoundedAndGoesWhenTheBoostEnds) {
    StartCarrying("");
    // The boosts below make a half only of an odd price, and tuning moves prices.
    const auto& finds = Assets::Settings<CollectablesList>().Collectables;
    const auto odd = std::find_if(finds.begin(), finds.end(), [](const CollectableSO* item) {
        return item->Type == CollectableTypes::DefaultCollectable && item->SellPrice % 2 == 1;
    });
    ASSERT_NE(odd, finds.end());
    const std::string key = (*odd)->Name;
    Record().Resources.AddCollectable(key);
    const int price = (*odd)->SellPrice;
    // For an odd price these two boosts give halves that round in opposite directions. At 25 they
    // make 37.5, which goes up to 38, and 62.5, which goes down to 62, so a rule that always
    // rounds up would be caught.
    for (const float boost : {1.5f, 2.5f}) {
        Record().Tasks.State = TaskSystemStates::IsRewardActive;
        Record().Tasks.Reward = {.Type = TaskRewardTypes::SellPrice, .Value = boost};
        OpenStall();
        const int boosted = static_cast<int>(std::nearbyint(price * static_cast<double>(boost)));
        EXPECT_EQ(TextOf("SellProductObject._sellButton"), Amounts::Money(boosted));
        EXPECT_TRUE(IsShown("SellProductObject._taskBoostEffect"));

        // The boost ends while the stall is open, and a second find makes the row show a new
        // price: two at the plain one.
        Record().Tasks.State = TaskSystemStates::ActiveTasks;
        Record().Resources.AddCollectable(key);
        _game->Wait(0.1);
        EXPECT_EQ(TextOf("SellProductObject._sellButton"), Amounts::Money(2 * price));
        EXPECT_FALSE(IsShown("SellProductObject._taskBoostEffect"));
        // Takes the second find out again, so the next round starts with one.
        Record().Resources.RemoveCollectableAmount(key);
        _game->Tap("SellingUI._exitButton");
        _game->Wait(1.5);
    }
}

TEST_F(SellingTest, TheStallTakesTheViewWithoutPassingThroughItself) {
    Start();
    Object& scene = World::Get().Scene();
    const Object& view = *scene.FindNamed("MainCamera");
    const Object& stallView = *scene.FindNamed("SellingStation")->FindNamed("SellCamera");
    // From in front the view glides over; from behind the stall it cuts across.
    for (const auto& [from, isCut] :
         {std::pair{Vec3(-7, 0, 12.6f), false}, {{-6.7f, 0, 17.6f}, true}}) {
        SCOPED_TRACE(isCut);
        _game->Place(from);
        _game->Look({-7, 1.2f, 15.4f});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        // Compared straight after the tap, with no wait: a cut is already at the stall's camera, a
        // glide is not. A second later both must have arrived.
        EXPECT_EQ(glm::distance(view.Position(), stallView.Position()) < 0.01f, isCut);
        _game->Wait(1);
        EXPECT_LT(glm::distance(view.Position(), stallView.Position()), 0.01f);
        _game->Tap("SellingUI._exitButton");
        _game->Wait(1.5);
    }
}
