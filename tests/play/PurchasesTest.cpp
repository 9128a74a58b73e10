/*
 * Buys products through IAP against a simulated store and checks what reaches the record, both the
 * live one and the one on disk. The rule behind most tests is that a payment stays open with the
 * store until a save has kept what it gave, and that it is granted once however the game stops,
 * restarts or fails to save. Settings on the driver make the store hold, cancel or fail, and fill
 * the disk.
 */
#include "engine/assets/Assets.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/events/Monetization.h"
#include "game/services/purchases/IAP.h"
#include "support/PlayTest.h"

namespace {

// The sums that the tests reckon from: entry 0 is money, 5000, and entry 1 is hard currency, 50.
constexpr const char* Wealthy =
    R"("Tutorial": {"CurrentState": 14, "IsCompleted": true},
       "Resources": {"Resources": {"0": 5000, "1": 50}})";

// The record less what every purchase writes in its books.
std::string WhatThePlayerHas(SaveData data) {
    data.IAP.Transactions.clear();
    data.Analytics = {};
    data.Sessions = {};
    data.CloudSave = {};
    return data.ToJson();
}

class PurchasesTest : public PlayTest {
protected:
    // Returns before the store has answered, so callers must let the game run on before they read
    // the result. The count shows whether the caller's callback was run.
    void Buy(StoreProductNames product, float price = 1) {
        IAP::Instance()->MakePurchase(product, price, [this] { ++_callerHeard; });
    }

    // The payments that the store offered again at this start, which a game that had kept and
    // finished them all would never see.
    int UnfinishedAtStart() {
        // The wait gives the store time to offer what is still open. The journal must also be free
        // of errors, so each use checks that the run was quiet.
        _game->Wait(1);
        const Driver::Journal journal = _game->TakeJournal();
        EXPECT_THAT(journal.Errors, testing::IsEmpty());
        return static_cast<int>(std::count_if(
            journal.Calls.begin(), journal.Calls.end(),
            [](const auto& call) { return call.Service == "Store" && call.Name == "Unfinished"; }));
    }

    int _callerHeard = 0;
};

}  // namespace

TEST_F(PurchasesTest, EveryProductGivesSomethingOnceAndKeepsItWithItsTransaction) {
    Start(Wealthy);
    const auto& catalogue = Assets::Settings<StoreCatalogue>();
    for (const StoreProductNames product : EnumValues<StoreProductNames>()) {
        // Taken anew for each product, since they are all bought in one game and the record keeps
        // growing. Comparing it with the stored state proves that something was given; comparing
        // stored with live proves that nothing given was left unsaved.
        const std::string before = WhatThePlayerHas(Record());
        const size_t granted = Record().IAP.Transactions.size();
        Buy(product);
        _game->Wait(0.6);
        ASSERT_EQ(Stored().IAP.Transactions.size(), granted + 1) << NameOf(product);
        EXPECT_NE(WhatThePlayerHas(Stored()), before) << NameOf(product);
        EXPECT_EQ(WhatThePlayerHas(Stored()), WhatThePlayerHas(Record())) << NameOf(product);
        EXPECT_EQ(Stored().Analytics.GetIAP(product), 1) << NameOf(product);
        EXPECT_FALSE(catalogue.Of(product).Id.empty());
    }
    EXPECT_EQ(_callerHeard, EnumCount<StoreProductNames>);
    EXPECT_EQ(UnfinishedAtStart(), 0);
}

TEST_F(PurchasesTest, EachProductGivesWhatItsOfferSays) {
    using enum StoreProductNames;
    // A function and not a reference, because the table below is built before the first Start; the
    // catalogue is looked up only when an expectation runs, with the game up.
    const auto offers = []() -> const OfferCatalogue& {
        return Assets::Settings<OfferCatalogue>();
    };
    struct Case {
        StoreProductNames Product;
        std::function<void(const SaveData&)> Expect;
    };
    const Case cases[] = {
        {ShopMoney2, [](const SaveData& data) { EXPECT_EQ(data.Resources.Money(), 10000); }},
        {HardCurrency3,
         [](const SaveData& data) { EXPECT_EQ(data.Resources.HardCurrency(), 200); }},
        {EliteDrill,
         [](const SaveData& data) {
             EXPECT_TRUE(data.Shop.Drills.IsOpen[4]);
             EXPECT_EQ(data.Shop.Drills.ChoosenModel, 4);
         }},
        {RemoveAds, [](const SaveData& data) { EXPECT_FALSE(data.Ads.IsAdsEnabled); }},
        {Morshu,
         [&](const SaveData& data) {
             const OfferData& morshu = offers().Of(SpecialOfferType::Morshu);
             EXPECT_EQ(data.Shop.Lamps.Amounts[3], morshu.Count(0));
             EXPECT_EQ(data.Shop.Bombs.Amounts[8], morshu.Count(2));
             EXPECT_TRUE(data.Shop.Ropes.IsOpen[5]);
             EXPECT_EQ(data.Shop.Ropes.ChoosenModel, 7);
             EXPECT_EQ(data.Resources.Money(), 5000 + morshu.GameCurrencyBonus);
         }},
        {ToolsPack5,
         [](const SaveData& data) {
             for (const auto* tool : {&data.Shop.Shovels, &data.Shop.Drills, &data.Shop.Hoovers}) {
                 EXPECT_EQ(tool->ChoosenModel, 5);
             }
             EXPECT_EQ(data.Shop.Backpacks.ChoosenModel, 4);
             EXPECT_EQ(data.IAP.SmartOfferResult->ShowedType, SmartOfferType::Smart_Offer_Start_1);
             EXPECT_TRUE(data.IAP.SmartOfferResult->IsPurchased);
             EXPECT_FALSE(data.Ads.IsAdsEnabled);
         }},
        {Smart_Offer_Giga,
         [&](const SaveData& data) {
             EXPECT_EQ(data.IAP.SmartOffers[IndexOf(SmartOfferType::Smart_Offer_Giga)], 1);
             EXPECT_EQ(data.Shop.Bombs.Amounts[2],
                       offers().Of(SmartOfferType::Smart_Offer_Giga).Count(3));
         }},
        {LordOfTheKeys,
         [&](const SaveData& data) {
             EXPECT_EQ(data.Chests.Keys[2], offers().Of(SpecialOfferType::LordOfTheKeys).Count(0));
         }},
        {Seeds_Sale_50,
         [&](const SaveData& data) {
             EXPECT_EQ(data.Plants.Seeds[5], offers().Of(SpecialOfferType::SeedsSale50).Count(0));
         }},
        {InitialOfferPremium,
         [](const SaveData& data) {
             EXPECT_EQ(data.IAP.Type, PlayerPayingBehaviourTypes::Whale);
             EXPECT_TRUE(data.Shop.Shovels.IsOpen[2]);
             EXPECT_EQ(data.Shop.Lamps.Amounts[1], 10);
         }},
        {MasterMechanic,
         [](const SaveData& data) {
             EXPECT_TRUE(data.IAP.IsDrillingRigMechanic());
             EXPECT_FALSE(data.IAP.IsPowerfulDrillingRig());
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.Product));
        // A new start for each product, or the sums and amounts of earlier ones would add up.
        Start(Wealthy);
        Buy(test.Product);
        _game->Wait(0.6);
        test.Expect(Stored());
    }
}

// Wherever the game stops between the tap and the store's hearing that the payment is kept, the
// next start has granted it exactly once.
TEST_F(PurchasesTest, APowerCutAnywhereBetweenTheTapAndTheStoresWordGrantsOnce) {
    const int pack = 5000;
    // Zero stops the game right after the tap, and 60 well after it. From 23 to 32 every single
    // tick is tried, so that a stop falls between each pair of neighbouring steps there.
    for (const int ticks : {0, 1, 12, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 60}) {
        SCOPED_TRACE(ticks);
        Start(Wealthy);
        UnfinishedAtStart();
        Buy(StoreProductNames::ShopMoney2);
        for (int tick = 0; tick < ticks; ++tick) {
            _game->Tick();
        }
        // Without fields the game goes on from what is on disk, so the 5000 of the first start are
        // still in the sum. The start after it must find nothing open and the same 10000, which
        // rules out a second grant.
        Start();
        _game->Wait(1);
        EXPECT_EQ(Record().Resources.Money(), 5000 + pack);
        Start();
        EXPECT_EQ(UnfinishedAtStart(), 0);
        EXPECT_EQ(Record().Resources.Money(), 5000 + pack);
    }
}

TEST_F(PurchasesTest, APaymentHeldByTheStoreIsGrantedAtTheNextStartAndTheCallerIsNotAsked) {
    Start(Wealthy);
    _game->Set("store", "hold");
    Buy(StoreProductNames::HardCurrency1);
    _game->Wait(2);
    EXPECT_EQ(Record().Resources.HardCurrency(), 50);
    // The payment is still open when the game ends. The next start is offered it once and adds 20
    // to the 50; the start after that is offered nothing and stays at 70.
    Restart();
    EXPECT_EQ(UnfinishedAtStart(), 1);
    EXPECT_EQ(Record().Resources.HardCurrency(), 70);
    EXPECT_EQ(Stored().Resources.HardCurrency(), 70);
    // The counter belongs to the fixture and outlives the restart, so zero means that the old
    // callback was not run for the late grant.
    EXPECT_EQ(_callerHeard, 0);
    Restart();
    EXPECT_EQ(UnfinishedAtStart(), 0);
    EXPECT_EQ(Record().Resources.HardCurrency(), 70);
}

TEST_F(PurchasesTest, AFailedSaveLeavesThePaymentOpenUntilASaveKeepsIt) {
    Start(Wealthy);
    _game->Set("disk", "full");
    Buy(StoreProductNames::ShopMoney1);
    _game->Wait(1);
    // The live record has the money although nothing could be written. Only the save after the
    // disk is free again lets the payment be finished, hence 6000 and nothing open at the next
    // start.
    EXPECT_EQ(Record().Resources.Money(), 6000);
    _game->Set("disk", "ok");
    SaveSystem::Save(false);
    _game->Wait(0.5);
    Start();
    EXPECT_EQ(UnfinishedAtStart(), 0);
    EXPECT_EQ(Record().Resources.Money(), 6000);
}

// A product bought for good comes back to a record that lost it, and to no other: its bonus is
// not paid again and the chain of smart offers stays where it stands.
TEST_F(PurchasesTest, RestoringOwnedProductsGivesOnlyWhatTheRecordHasLost) {
    Start(Wealthy);
    Buy(StoreProductNames::InfiniteStamina);
    Buy(StoreProductNames::SuperBackpack);
    Buy(StoreProductNames::EliteShovel);
    _game->Wait(1);
    // An offer that is shown but not bought. If restoring the shovel ran its whole purchase again,
    // this entry would be replaced.
    Record().IAP.SmartOfferResult = {SmartOfferType::Smart_Offer_High_2, false};
    SaveSystem::Save(false);
    Restart();
    _game->Wait(2);
    EXPECT_EQ(Record().IAP.SpecialOffers[IndexOf(SpecialOfferType::InfiniteStamina)], 1);
    EXPECT_EQ(Record().IAP.SmartOfferResult->ShowedType, SmartOfferType::Smart_Offer_High_2);

    // A fresh record on the same device.
    Start(Wealthy);
    _game->Wait(2);
    EXPECT_TRUE(Record().IAP.IsInfiniteStamina());
    EXPECT_TRUE(Record().IAP.IsBoosterBackpack());
    EXPECT_TRUE(Stored().Shop.Shovels.IsOpen[4]);
    // The stamina, backpack and shovel are back, but the money stays at the 5000 of a fresh
    // record, so no bonus came with them.
    EXPECT_EQ(Stored().Resources.Money(), 5000);
}

TEST_F(PurchasesTest, TheRecordsCountTheWholePriceAndAFailedPurchaseNothing) {
    Start(Wealthy);
    // Declared before the subscription, so it outlives the callback that writes to it.
    float price = 0;
    const Subscription heard = events::IAP::OnInApp.Subscribe(
        [&](const std::string&, float paid, const std::string&, const std::string&,
            const std::string&) { price = paid; });
    Buy(StoreProductNames::ShopMoney1, 1.99f);
    _game->Wait(1);
    EXPECT_FLOAT_EQ(price, 1.99f);
    EXPECT_FLOAT_EQ(Stored().Analytics.Revenue, 1.99f);
    for (const char* answer : {"cancel", "down"}) {
        _game->Set("store", answer);
        Buy(StoreProductNames::ShopMoney1);
        _game->Wait(1);
        // Still 5000 and the 1000 of the one purchase that went through; a cancelled or failed one
        // adds nothing.
        EXPECT_EQ(Stored().Resources.Money(), 6000) << answer;
    }
    _game->Set("online", "off");
    EXPECT_FALSE(IAP::Instance()->IsInitialized());
}
