/*
 * Checks which price a player is asked for: by the level of an upgrade, by the number already
 * bought, and after the rounding done by IAP::GetActualPrice. The last test pins down how a price
 * type answers the two store questions. All of it works on plain values, with no engine running,
 * and each test is a table of inputs and results.
 */
#include <gtest/gtest.h>

#include "game/catalogue/GoodData.h"
#include "game/services/purchases/IAP.h"

namespace {

PriceData Money(int amount) {
    return {PriceType::GameCurrency, ResourceTypes::Money, amount};
}

PriceData Gems(int amount) {
    return {PriceType::GameCurrency, ResourceTypes::HardCurrency, amount};
}

}  // namespace

// An empty table gives 9999 Money at any level. Otherwise the level is held to the table: -3 takes
// the first entry and 9 the last. The currency comes from the same entry as the amount, so the
// last levels cost Gems.
TEST(PricesTest, AnUpgradeIsPricedByItsLevelWithinTheTable) {
    const UpgradeData none;
    const UpgradeData three{.UpgradePrices = {Money(60), Money(120), Gems(7)}};
    const struct {
        const UpgradeData* Upgrade;
        int Level;
        PriceData Expected;
    } cases[] = {
        {&none, 0, Money(9999)}, {&none, 4, Money(9999)}, {&three, 0, Money(60)},
        {&three, 1, Money(120)}, {&three, 2, Gems(7)},    {&three, 9, Gems(7)},
        {&three, -3, Money(60)},
    };
    for (const auto& [upgrade, level, expected] : cases) {
        const PriceData price = upgrade->GetPriceForLevel(level);
        EXPECT_EQ(price.Price, expected.Price) << "level " << level;
        EXPECT_EQ(price.CurrencyType, expected.CurrencyType) << "level " << level;
    }
}

TEST(PricesTest, AConsumableStartsCheapForTheFirstFewBought) {
    // The limit itself is included: with StartPriceAmount 2, having bought 0, 1 or 2 still gives
    // the starting price, so three are sold at 10 before it becomes 40.
    const Price dynamic{.HasDynamicPrice = true,
                        .StartCurrencyPrice = Money(10),
                        .StartPriceAmount = 2,
                        .CurrencyPrice = Money(40)};
    Price fixed = dynamic;
    // With the flag off the starting price is ignored, even when nothing has been bought yet.
    fixed.HasDynamicPrice = false;
    for (const auto& [price, bought, expected] : {std::tuple{dynamic, 0, 10},
                                                  {dynamic, 1, 10},
                                                  {dynamic, 2, 10},
                                                  {dynamic, 3, 40},
                                                  {fixed, 0, 40}}) {
        EXPECT_EQ(price.GetCurrencyPrice(bought).Price, expected) << "bought " << bought;
    }
}

// Money goes up to a multiple of 5 and then loses 1, so results end in 4 or 9: 6 goes to 10 and
// gives 9, 101 goes to 105 and gives 104. Zero is treated like the first step and becomes 4. Gems
// are left alone, zero included.
TEST(PricesTest, MoneyPricesEndInANineAndGemsStayAsTheyAre) {
    for (const auto& [given, expected] : {std::pair{Money(0), 4},
                                          {Money(1), 4},
                                          {Money(5), 4},
                                          {Money(6), 9},
                                          {Money(10), 9},
                                          {Money(100), 99},
                                          {Money(101), 104},
                                          {Money(250), 249},
                                          {Money(251), 254},
                                          {Gems(3), 3},
                                          {Gems(0), 0}}) {
        const PriceData actual = IAP::GetActualPrice(given);
        EXPECT_EQ(actual.Price, expected) << given.Price;
        EXPECT_EQ(actual.CurrencyType, given.CurrencyType);
    }
}

// The two questions are not opposites: a Rewarded price answers no to both, so neither may be
// replaced by the negation of the other.
TEST(PricesTest, OnlyAGameCurrencyPriceIsNotAStorePrice) {
    for (const auto& [type, isIAP, isNotIAP] : {std::tuple{PriceType::GameCurrency, false, true},
                                                {PriceType::IAP, true, false},
                                                {PriceType::Rewarded, false, false}}) {
        const Price price{.Type = type};
        EXPECT_EQ(price.IsIAP(), isIAP) << NameOf(type);
        EXPECT_EQ(price.IsNotIAP(), isNotIAP) << NameOf(type);
    }
}
