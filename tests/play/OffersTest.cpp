#include "drive/Inspection.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/offers/PurchasePoints.h"
#include "game/offers/StarterOffers.h"
#include "support/Matchers.h"
#include "support/PlayTest.h"

namespace {

class OffersTest : public PlayTest {
protected:
    OffersTest() { _options.Offers = true; }

    // Starts with the sandbox store's sheet, so that each purchase waits for `Store.buy`.
    void StartAsking(const std::string& fields) {
        Launch(fields);
        _game->Set("store", "ask");
        _game->Boot();
    }

    // Buys the offer in the window through the store's own sheet, and dismisses the notice.
    void BuyThrough(const std::string& window, const std::string& notice) {
        _game->Tap(window + "._buyButton");
        _game->Wait(1.2);
        _game->Tap("Store.buy");
        _game->Wait(1);
        EXPECT_EQ(TextOf(notice + "._buyInfoUI._header"), Localize("Shop_Congratulations"));
        _game->Tap(notice + "._buyInfoUI._confirmButton");
        _game->Wait(0.6);
        EXPECT_FALSE(IsShown(window + "._buyButton"));
    }

    // Long enough for the game's own save to keep what the windows wrote.
    void WaitForAutoSave() { _game->Wait(12); }
};

constexpr const char* Fresh = R"("Tutorial": {"CurrentState": 0, "IsCompleted": false})";
// Enough money that no coin pack is wanted: the first tool kit is then the one offer that fits.
constexpr const char* Starting = R"("Resources": {"Resources": {"0": 6000}})";

}  // namespace

// The premium pack comes during the tutorial; once bought it gives its grant, keeps its watch
// record across a restart, and never comes again.
TEST_F(OffersTest, TheInitialOfferComesDuringTheTutorialUntilItIsBought) {
    StartAsking(Fresh);
    _game->Wait(1);
    ASSERT_TRUE(IsShown("InitialOfferUI._buyButton"));
    EXPECT_EQ(TextOf("InitialOfferUI._offerHeader"),
              Assets::Settings<OfferCatalogue>().Of(InitialOfferType::Premium).NameCode.Text());
    BuyThrough("InitialOfferUI", "InitialOffer");
    EXPECT_EQ(Record().IAP.InitialOffers[0], 1);
    EXPECT_FALSE(Record().Ads.IsAdsEnabled);
    EXPECT_EQ(Record().IAP.Type, PlayerPayingBehaviourTypes::Whale);
    WaitForAutoSave();
    Restart();
    _game->Wait(3);
    EXPECT_FALSE(IsShown("InitialOfferUI._buyButton"));
    EXPECT_EQ(Record().IAP.InitialOffers[0], 1);
    EXPECT_EQ(Record().OfferBehaviour.InitialOfferWatcher.at(InitialOfferType::Premium).size(), 1u);
}

TEST_F(OffersTest, TheInitialOfferTurnedDownComesBackAtTheNextLoadAndSortsThePayer) {
    Start(Fresh);
    _game->Wait(2);
    _game->Wait(4);
    _game->Tap("InitialOfferUI._closeButton");
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("InitialOfferUI._buyButton"));
    EXPECT_EQ(Record().IAP.Type, PlayerPayingBehaviourTypes::Dolphin);
    // The pop-up button recalls no initial offer.
    EXPECT_FALSE(IsShown("OfferPopupButton._button"));
    Restart();
    _game->Wait(2);
    EXPECT_TRUE(IsShown("InitialOfferUI._buyButton"));
}

// A new player with the first tools is offered the first tool kit, a few seconds after the load.
TEST_F(OffersTest, AStarterOfferFitsTheProgressAndIsRememberedAcrossARestart) {
    StartAsking(Starting);
    _game->Wait(3);
    ASSERT_TRUE(IsShown("StarterOffersUI._buyButton"));
    EXPECT_EQ(
        TextOf("StarterOffersUI._offerHeader"),
        Assets::Settings<OfferCatalogue>().Of(StarterOfferType::ToolsPackLevel2).NameCode.Text());
    BuyThrough("StarterOffersUI", "StarterOffers");
    const SaveData& data = Record();
    EXPECT_TRUE(data.Shop.Shovels.IsOpen[1]);
    EXPECT_TRUE(data.Shop.Backpacks.IsOpen[1]);
    EXPECT_EQ(data.IAP.StarterOffers[IndexOf(StarterOfferType::ToolsPackLevel2)], 1);
    WaitForAutoSave();
    Restart();
    const SaveData stored = Stored();
    EXPECT_EQ(stored.IAP.LastShowedStarterOffers,
              std::vector<StarterOfferType>{StarterOfferType::ToolsPackLevel2});
    EXPECT_EQ(
        stored.OfferBehaviour.StarterOfferWatcher.at(StarterOfferType::ToolsPackLevel2).size(), 1u);
    EXPECT_TRUE(stored.Shop.Shovels.IsOpen[1]);
}

// A single tool is offered to the player who has the model just below the one it gives, and never
// to one who owns that model already.
TEST_F(OffersTest, ASingleToolOfferNeverSellsAModelThePlayerOwns) {
    Start();
    using enum StarterOfferType;
    struct Case {
        int Highest;
        std::vector<StarterOfferType> Eligible;
    };
    const Case cases[] = {
        {0, {ShovelLevel3}},
        {1, {ShovelLevel3}},
        {2, {ShovelLevel4}},
        {3, {ShovelLevel5}},
        {5, {ShovelLevel6}},
        {6, {}},
        {GlobalConstants::IAPModelNumber, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Highest);
        SaveData data = Record();
        data.Shop.Shovels.IsOpen = {};
        for (int model = 0; model <= test.Highest; ++model) {
            data.Shop.Shovels.IsOpen[model] = model != GlobalConstants::IAPModelNumber ||
                                              test.Highest == GlobalConstants::IAPModelNumber;
        }
        std::vector<StarterOfferType> eligible;
        for (const StarterOfferType type :
             {ShovelLevel3, ShovelLevel4, ShovelLevel5, ShovelLevel6}) {
            if (StarterOffers::IsReadyToShow(data, type)) {
                eligible.push_back(type);
            }
        }
        EXPECT_EQ(eligible, test.Eligible);
    }
}

// The remove-ads offer opened from the pause menu, which stops game time, can still be turned down;
// the pop-up button then brings it back, and once it is owned nothing offers it again.
TEST_F(OffersTest, TheRemoveAdsOfferFromThePauseMenuCanBeTurnedDownAndIsGoneOnceOwned) {
    StartAsking("");
    _game->Wait(1);
    _game->Tap("GameUI._pauseButton");
    _game->Wait(0.5);
    _game->Tap("PauseUI._removeAdsButton");
    _game->Wait(0.5);
    ASSERT_TRUE(IsShown("SpecialOffersUI._buyButton"));
    EXPECT_FALSE(IsShown("SpecialOffersUI._closeButton"));
    EXPECT_FALSE(IsShown("SpecialOffersUI._noThanksButton"));
    _game->Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    _game->Tap("SpecialOffersUI._noThanksButton");
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
    _game->Tap("PauseUI._continueButton");
    _game->Wait(0.5);
    ASSERT_TRUE(IsShown("OfferPopupButton._button"));
    EXPECT_EQ(TextOf("OfferPopupButton._text"),
              Assets::Settings<OfferCatalogue>().Of(SpecialOfferType::RemoveAds).NameCode.Text());

    _game->Tap("OfferPopupButton._button");
    _game->Wait(1.5);
    EXPECT_FALSE(IsShown("OfferPopupButton._button"));
    BuyThrough("SpecialOffersUI", "SpecialOffers");
    EXPECT_TRUE(Record().IAP.IsSpecialOfferBuyed(SpecialOfferType::RemoveAds));
    EXPECT_FALSE(Record().Ads.IsAdsEnabled);
    // The button would come back with the offer, which is owned now.
    _game->Wait(65);
    EXPECT_FALSE(IsShown("OfferPopupButton._button"));
    events::ControlUI::OnCloseBannerButtonClick.Raise();
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
    Restart();
    EXPECT_EQ(Stored().OfferBehaviour.SpecialOfferWatcher.at(SpecialOfferType::RemoveAds).size(),
              2u);
}

// The money button alternates its two offers, and a money offer turned down does not take the
// pop-up button from the offer that it recalls.
TEST_F(OffersTest, TheMoneyButtonOffersMoneyThenMoreMoney) {
    Start(Starting);
    _game->Wait(5.5);
    _game->Tap("StarterOffersUI._closeButton");
    _game->Wait(0.6);
    const auto& offers = Assets::Settings<OfferCatalogue>();
    const std::string recalled = offers.Of(StarterOfferType::ToolsPackLevel2).NameCode.Text();
    EXPECT_EQ(Record().IAP.StarterOffersRejects[IndexOf(StarterOfferType::ToolsPackLevel2)], -1);
    EXPECT_EQ(TextOf("OfferPopupButton._text"), recalled);
    for (const SpecialOfferType type : {SpecialOfferType::Money, SpecialOfferType::BigMoney}) {
        _game->Tap("MoneyResourcePanel._extraMoneyButton");
        _game->Wait(0.6);
        EXPECT_EQ(TextOf("SpecialOffersUI._offerHeader"), offers.Of(type).NameCode.Text());
        _game->Tap("SpecialOffersUI._closeButton");
        _game->Wait(0.6);
        EXPECT_EQ(TextOf("OfferPopupButton._text"), recalled);
    }
}

// A player with enough play behind them is offered the chain's first pack; turning it down moves
// the chain on, and the pop-up button's offer, turned down again, does not arm it twice.
TEST_F(OffersTest, TheSmartChainFollowsTheAnswers) {
    StartAsking(R"("Analytics": {"Playtime": 700})");
    _game->Wait(2.5);
    ASSERT_TRUE(IsShown("SmartOffersUI._buyButton"));
    EXPECT_EQ(
        TextOf("SmartOffersUI._offerHeader"),
        Assets::Settings<OfferCatalogue>().Of(SmartOfferType::Smart_Offer_Start_1).NameCode.Text());
    _game->Wait(1);
    // The smart offer keeps the starter offer away.
    EXPECT_FALSE(IsShown("StarterOffersUI._buyButton"));
    _game->Tap("SmartOffersUI._closeButton");
    _game->Wait(0.5);
    ASSERT_TRUE(Record().IAP.SmartOfferResult.has_value());
    EXPECT_EQ(Record().IAP.SmartOfferResult->ShowedType, SmartOfferType::Smart_Offer_Start_1);
    EXPECT_FALSE(Record().IAP.SmartOfferResult->IsPurchased);

    _game->Tap("OfferPopupButton._button");
    _game->Wait(0.6);
    ASSERT_TRUE(IsShown("SmartOffersUI._buyButton"));
    _game->Tap("SmartOffersUI._closeButton");
    _game->Wait(0.6);
    EXPECT_FALSE(IsShown("OfferPopupButton._button"));
    _game->Wait(60);
    EXPECT_TRUE(IsShown("OfferPopupButton._button"));
    _game->Tap("OfferPopupButton._button");
    _game->Wait(0.6);
    BuyThrough("SmartOffersUI", "SmartOffers");
    EXPECT_EQ(Record().IAP.SmartOffers[IndexOf(SmartOfferType::Smart_Offer_Start_1)], 1);
    EXPECT_TRUE(Record().IAP.SmartOfferResult->IsPurchased);
    EXPECT_TRUE(Record().Shop.Drills.IsOpen[3]);
    WaitForAutoSave();
    Restart();
    EXPECT_EQ(
        Stored().OfferBehaviour.SmartOfferWatcher.at(SmartOfferType::Smart_Offer_Start_1).size(),
        3u);
}

// A purchase covers the screen for a moment of real time, also while the game is paused.
TEST_F(OffersTest, ThePurchaseCoverGoesByItselfOnRealTime) {
    StartAsking("");
    _game->Wait(1);
    _game->Tap("GameUI._pauseButton");
    _game->Tap("PauseUI._removeAdsButton");
    _game->Wait(0.5);
    _game->Tap("SpecialOffersUI._buyButton");
    _game->Wait(0.2);
    EXPECT_TRUE(IsShown("PaymentBlockerUI._paymentText"));
    _game->Wait(1.5);
    EXPECT_FALSE(IsShown("PaymentBlockerUI._paymentText"));
    _game->Tap("Store.cancel");
    _game->Wait(0.5);
    EXPECT_TRUE(IsShown("SpecialOffersUI._buyButton"));
    EXPECT_FALSE(Record().IAP.IsSpecialOfferBuyed(SpecialOfferType::RemoveAds));
}

// The elite tools stand in the yard once the radar is found; one bought on its stand opens its
// model and leaves, and the other stands stay.
TEST_F(OffersTest, AToolStandSellsItsToolOnTheSpot) {
    Start(R"("RadarIsOpen": false)");
    _game->Wait(1.5);
    const auto readyStands = [] {
        std::vector<NativeIAPObject*> stands;
        World::Get().Scene().FindBelow(stands);
        return std::count_if(stands.begin(), stands.end(),
                             [](const NativeIAPObject* stand) { return stand->IsOffered(); });
    };
    EXPECT_EQ(readyStands(), 0);
    Start(R"("RadarIsOpen": true)");
    _game->Wait(3.5);
    _game->Tap("StarterOffersUI._closeButton");
    _game->Wait(0.5);
    EXPECT_EQ(readyStands(), 3);
    Heard unlocked{events::NativeIAPObject::OnBuyNativeIAPTool};
    _game->Place({8.8f, 0, -9.6f});
    _game->Look({8.8f, 1.3f, -12.4f});
    _game->Wait(0.6);
    EXPECT_EQ(TextOf("ControlUI._cursorText"),
              Assets::Named<CollectableSO>("elite_drill_stand").GetLocalizedName());
    _game->Tap("InteractionView");
    _game->Wait(1.5);
    EXPECT_TRUE(Record().Shop.Drills.IsOpen[GlobalConstants::IAPModelNumber]);
    EXPECT_EQ(unlocked.Times, 1);
    EXPECT_EQ(readyStands(), 2);
    Restart();
    _game->Wait(1.5);
    EXPECT_TRUE(Stored().Shop.Drills.IsOpen[GlobalConstants::IAPModelNumber]);
    EXPECT_EQ(readyStands(), 2);
}

// A sign opens its offer without the cooldowns, and hides once the offer makes no sense.
TEST_F(OffersTest, AnOfferSignOpensItsOfferWhileItMakesSense) {
    Start(R"("Resources": {"Resources": {"0": 100}})");
    _game->Wait(3.5);
    _game->Tap("StarterOffersUI._closeButton");
    _game->Wait(0.5);
    _game->Place({-6.4f, 0, -12.2f});
    _game->Look({-7.5f, 1.4f, -14.5f});
    _game->Wait(0.6);
    _game->Tap("InteractionView");
    _game->Wait(0.6);
    EXPECT_EQ(TextOf("SpecialOffersUI._offerHeader"),
              Assets::Settings<OfferCatalogue>().Of(SpecialOfferType::Money).NameCode.Text());
    _game->Tap("SpecialOffersUI._closeButton");
    _game->Wait(0.6);
    Record().Resources.AddCurrency(40000, ResourceTypes::Money);
    events::IAP::OnInApp.Raise("USD", 1, "IAP", "ShopMoney1", "cart");
    _game->Wait(0.6);
    EXPECT_EQ(CurrentInteraction(), InteractionTypes::Empty);
}

// Each want counts its reports in the visit, and its offer comes at the report that its period
// names: the (N+2)-th, where N is the period.
TEST_F(OffersTest, ASpecialOfferComesAtTheReportThatItsPeriodNames) {
    using enum SpecialOfferType;
    struct Case {
        Event<bool>* Report;
        int Nth;
        SpecialOfferType Offer;
    };
    const Case cases[] = {
        {&events::BackpackHandler::OnChangeBackpackStatus, 5, InfiniteBackpack},
        {&events::StaminaHandler::OnChangeStaminaStatus, 7, InfiniteStamina},
        {&events::StaminaHandler::OnChangeDrillStaminaStatus, 7, InfiniteDrill},
        {&events::StaminaHandler::OnChangeHooverStaminaStatus, 5, InfiniteHoover},
        {&events::StaminaHandler::OnChangeRadarStaminaStatus, 5, InfiniteRadar},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(NameOf(test.Offer));
        Start();
        const auto& offers = Assets::Settings<OfferCatalogue>();
        for (int report = 1; report < test.Nth; ++report) {
            test.Report->Raise(false);
        }
        _game->Wait(0.5);
        EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
        test.Report->Raise(false);
        _game->Wait(0.5);
        EXPECT_EQ(TextOf("SpecialOffersUI._offerHeader"), offers.Of(test.Offer).NameCode.Text());
    }
}

// The remove-ads offer follows the 1st, 4th, 7th... interstitial of a visit on real time, unless
// another offer is in sight or the cooldown between offers runs.
TEST_F(OffersTest, TheRemoveAdsOfferFollowsInterstitialsOutsideTheCooldown) {
    Start();
    _game->Wait(3.5);
    const auto closeInterstitials = [](int count) {
        for (int closed = 0; closed < count; ++closed) {
            events::AdsSystem::OnInterstitialClosed.Raise();
        }
    };
    closeInterstitials(1);
    _game->Wait(2.5);
    EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
    _game->Tap("StarterOffersUI._closeButton");
    _game->Wait(0.5);
    closeInterstitials(3);
    _game->Wait(1.8);
    EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
    _game->Wait(0.4);
    ASSERT_TRUE(IsShown("SpecialOffersUI._buyButton"));
    _game->Wait(1);
    _game->Tap("SpecialOffersUI._noThanksButton");
    _game->Wait(0.5);
    closeInterstitials(3);
    _game->Wait(2.5);
    EXPECT_FALSE(IsShown("SpecialOffersUI._buyButton"));
    _game->Wait(60);
    closeInterstitials(3);
    _game->Wait(2.5);
    EXPECT_TRUE(IsShown("SpecialOffersUI._buyButton"));
}
