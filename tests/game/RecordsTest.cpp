/*
 * Checks the saved game: its JSON form, what reading makes of bad values, and the rules of the
 * separate records inside it. A SaveData is filled through its records, written with ToJson and
 * read with FromJson, which brings odd input into range instead of refusing it. The later tests
 * mostly use one record alone and follow it through a short series of calls, where each step
 * builds on the one before. Some also count events, and the counter has to exist before the call
 * it should hear.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/events/Foundation.h"
#include "game/records/SaveData.h"
#include "support/EngineTest.h"
#include "support/Matchers.h"

using RecordsTest = EngineTest;

// The values are picked to be awkward: a key with quotes and a line break that must be escaped, a
// number small enough to need an exponent, and a rope point with more decimals than are kept.
TEST_F(RecordsTest, TheRecordIsWrittenInItsFormatAndReadBackWhole) {
    SaveData data;
    data.Resources.AddCurrency(500, ResourceTypes::Money);
    data.Resources.AddCollectable("a \"quoted\"\n key");
    data.Tutorial.CurrentState = TutorialStates::FinishTutorial;
    data.Stamina = 6.7e-7f;
    data.Ropes.UpdateData(SceneNames::Game03, {LightVector3({1.23456f, 2.5f, 0.125f})});
    data.IAP.OnBuySmartOffer(SmartOfferType::Smart_Offer_Low_2);
    data.Analytics.AddIAP(StoreProductNames::PowerfulDrillLaunch);

    const auto json = nlohmann::json::parse(data.ToJson());
    EXPECT_EQ(json.size(), 46u);
    // Enum values are written as numbers, also where they serve as keys. Changing the order of
    // such an enum would therefore give a different meaning to games already saved.
    EXPECT_EQ(json["Resources"]["Resources"].dump(), R"({"0":500,"1":0})");
    EXPECT_EQ(json["Tutorial"]["CurrentState"], 14);
    // Rope points keep two decimals, so 1.23456 is written as 1.23 and 0.125 as 0.12.
    EXPECT_EQ(json["Ropes"]["LocationRopePoints"]["2"].dump(), R"([{"x":1.23,"y":2.5,"z":0.12}])");
    EXPECT_EQ(json["Analytics"]["IAP"]["79"], 1);
    EXPECT_EQ(json["DailyReward"]["LastDay"], "2026-01-14T12:00:00");
    // The comparison is made on the written text, so it shows that nothing written is lost in
    // reading; a field that is never written would not show here.
    EXPECT_EQ(SaveData::FromJson(data.ToJson()).ToJson(), data.ToJson());
}

// Each value has its own trouble. A text where a number belongs and a missing field both give the
// default, a stamina of 7 is held at 1, and 1e12 Money at INT_MAX. Scene 40 falls back to Game,
// the level -5 becomes 0, and a collectable with a count of 0 is dropped.
TEST_F(RecordsTest, WhatIsMissingWrongOrOutOfRangeIsMadeSound) {
    Heard logged(Log::OnLine);
    const SaveData data = SaveData::FromJson(R"({
        "FromALaterVersion": 1, "Stamina": "full", "DrillStamina": 7, "Location": {"Scene": 40, "PositionY": -3},
        "Settings": {"Quality": -1, "SensivityLevel": 99}, "Resources": {"Resources": {"0": 1e12}, "Collectables": {"gone": 0}},
        "Shop": {"Shovels": {"Levels": [2, -5], "ChoosenModel": 99}, "Soda": {"Buyed": []}}, "Chests": {"Keys": [1, 2, 3, 4, 5]}})");
    // More values than four are put right, so not every repair is logged; a message added to or
    // taken from the reading changes this count.
    EXPECT_EQ(logged.Times, 4);
    EXPECT_EQ(std::tuple(data.Stamina, data.DrillStamina, data.RadarStamina), std::tuple(1, 1, 1));
    EXPECT_EQ(std::pair(data.Location.Scene, data.Location.PositionY),
              std::pair(SceneNames::Game, 0.0f));
    EXPECT_EQ(std::pair(data.Settings.Quality, data.Settings.SensivityLevel),
              std::pair(QualityTypes::Low, 9));
    EXPECT_EQ(std::pair(data.Resources.Money(), data.Resources.HardCurrency()),
              std::pair(INT_MAX, 0));
    EXPECT_TRUE(data.Resources.Collectables.empty());
    EXPECT_EQ(std::tuple(data.Shop.Shovels.Levels[0], data.Shop.Shovels.Levels[1],
                         data.Shop.Shovels.ChoosenModel),
              std::tuple(2, 0, 15));
    EXPECT_EQ(data.Chests.GetKeyCount(CollectableRarity::Legendary), 0);
}

TEST_F(RecordsTest, CurrencyIsTakenOnlyWhenThereIsEnoughAndNeverWraps) {
    PlayerResourceData wallet;
    wallet.AddCurrency(99, ResourceTypes::Money);
    // Listening starts after the first deposit, so the count of 2 below is made up of the one
    // successful payment and the last deposit. Refused payments raise no event.
    Heard changes(events::PlayerResourceData::OnChangeResource);
    EXPECT_FALSE(wallet.TryToRemoveCurrency({.Price = 100}));
    EXPECT_FALSE(
        wallet.TryToRemoveCurrency({.CurrencyType = ResourceTypes::HardCurrency, .Price = 1}));
    EXPECT_EQ(changes.Times, 0);
    EXPECT_TRUE(wallet.TryToRemoveCurrency({.Price = 90}));
    // 9 are left at this point, and 9 + INT_MAX would overflow an int; the sum is held at INT_MAX.
    wallet.AddCurrency(INT_MAX, ResourceTypes::Money);
    EXPECT_EQ(wallet.Money(), INT_MAX);
    EXPECT_EQ(changes.Times, 2);
}

TEST_F(RecordsTest, GoodsLandInTheRecordOfTheirCategory) {
    ShopData shop;
    Heard upgrades(events::ShopData::OnUpgradeDrill);
    // A good opened under Lamps is recorded in Hats, as the check below shows, while consumables
    // of the same category go to the Lamps record.
    shop.OpenGood(ShopCategories::Lamps, 2);
    shop.AddConsumable(ShopCategories::Lamps, 1, 3);
    shop.AddConsumable(ShopCategories::Lamps, 3, 2);
    // Model 99 is held to the last one, 15, whose level rises to 1 and raises the event.
    shop.UpgradeGood(ShopCategories::Drills, 99);
    shop.UpgradeGood(ShopCategories::Ropes, 0);
    EXPECT_EQ(shop.Hats.GetMaxOpenedModel(), 2);
    EXPECT_EQ(
        std::pair(shop.Lamps.GetOrderedNotEmptyNumber(1), shop.Lamps.GetOrderedNotEmptyNumber(5)),
        std::pair(3, 0));
    // Using five of three leaves 0 and not a negative count. The number bought is kept apart and
    // stays at 3.
    shop.Lamps.Use(1, 5);
    EXPECT_EQ(std::pair(shop.Lamps.GetCount(1), shop.Lamps.GetBuyed(1)), std::pair(0, 3));
    EXPECT_EQ(std::tuple(shop.Drills.Levels[15], shop.Ropes.Levels[0], upgrades.Times),
              std::tuple(1, 0, 1));
    shop.Shovels.Levels[0] = 20;
    EXPECT_TRUE(shop.Shovels.IsModelOnMax(0));
}

TEST_F(RecordsTest, ChestsFillTheFirstFreePlaceOfARowThatExists) {
    ChestsSaveData chests;
    // A location has eight places, so the last two of the ten chests are dropped without harm to
    // the others.
    for (int i = 0; i < 10; ++i) {
        chests.AddChest(CollectableRarity::Default, SceneNames::Game);
    }
    // Frees a place in the middle: the next chest has to go there, at index 2. The chest for
    // Game07 is not stored at all, as the record has no row for that location.
    chests.ClearChest(2, SceneNames::Game);
    chests.AddChest(CollectableRarity::Rare, SceneNames::Game);
    chests.AddChest(CollectableRarity::Rare, SceneNames::Game07);
    EXPECT_EQ(chests.GetChestsData(0)[2].Type, CollectableRarity::Rare);
    EXPECT_EQ(
        std::pair(chests.ChestAmount(SceneNames::Game), chests.ChestAmount(SceneNames::Game07)),
        std::pair(8, 0));
}

TEST_F(RecordsTest, EachMissingBoneIsBuriedOnce) {
    DinosaurSaveData dinosaurs;
    constexpr SceneNames here = SceneNames::Game02;
    dinosaurs.FoundBone(here, 0);
    dinosaurs.FoundBone(here, 2);
    std::vector<int> buried;
    // Asking for a number also marks that bone as buried; without that the loop would never end.
    // Bones 0 and 2 are already found, which leaves 1, 3 and 4.
    while (dinosaurs.IsReadyToSpawn(here, 5)) {
        buried.push_back(dinosaurs.GetBoneNumberToSpawn(here, 5));
    }
    EXPECT_THAT(buried, testing::ElementsAre(1, 3, 4));
    dinosaurs.InstallBone(here, 0);
    // Bone 0 is installed and bone 2 is found but not yet installed, so 2 is next; bones that are
    // merely buried do not count.
    EXPECT_EQ(dinosaurs.GetNumberForInstall(here, 5), 2);
    EXPECT_TRUE(dinosaurs.IsDinosaurComplete(here, 1));
}

TEST_F(RecordsTest, ARopeOfTheOlderFormatStaysWithTheFirstLocation) {
    SaveData data = SaveData::FromJson(R"({"Ropes": {"Points": [{"y": -4}]}})");
    EXPECT_TRUE(data.Ropes.GetSceneRope(SceneNames::Game02).empty());
    // Even an empty update for another location moves the old points over: Points is emptied and
    // its one point becomes the rope of Game.
    data.Ropes.UpdateData(SceneNames::Game02, {});
    EXPECT_TRUE(data.Ropes.Points.empty());
    EXPECT_EQ(data.Ropes.GetSceneRope(SceneNames::Game).size(), 1u);
}

// Both conditions must hold. Exactly two hours past 23:30 is not enough, one minute more is;
// almost fourteen hours within the same date are not, and neither is a clock set back to an
// earlier date.
TEST_F(RecordsTest, ANewDayNeedsANewDateAndTwoHours) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"2026-03-01T23:30:00", "2026-03-02T01:30:00", false},
        {"2026-03-01T23:30:00", "2026-03-02T01:31:00", true},
        {"2026-03-01T10:00:00", "2026-03-01T23:59:59", false},
        {"2026-03-01T10:00:00", "2026-02-20T10:00:00", false}};
    for (const auto& [taken, now, isDue] : cases) {
        Calendar::Get().Set(*DateTime::Parse(now), 0);
        EXPECT_EQ(DailyRewardSaveData{*DateTime::Parse(taken)}.IsTodayNewDay(), isDue) << now;
    }
}

TEST_F(RecordsTest, TheWatchTimeOfAFamilyIsItsMeansOverItsShowings) {
    OfferWatchBehaviourData watched;
    watched.AddSpecialOfferWatchData(SpecialOfferType::RemoveAds, 10);
    watched.AddSpecialOfferWatchData(SpecialOfferType::RemoveAds, 20);
    watched.AddSpecialOfferWatchData(SpecialOfferType::Money, 30);
    // The family's means are added up and divided by all its showings: RemoveAds has a mean of 15
    // and Money one of 30, and 45 over 3 showings is 15. Soda was never shown itself and gets the
    // figure of its family.
    EXPECT_EQ(watched.GetAverageWatchPlaytime(SpecialOfferType::Soda), 15);
    // A family without any showings gives 0, with no division by zero.
    EXPECT_EQ(watched.GetAverageWatchPlaytime(InitialOfferType::Premium), 0);
}
