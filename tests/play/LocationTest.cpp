/*
 * Plays through buying trips to other locations, travelling there and back, and opening one by
 * rewarded views. Most tests start with a given sum of money, walk up to the signpost with
 * OpenTrips and then work the window by its buttons, or call its handlers directly where an ad
 * would have to be watched. Record is the live state and Stored the saved one, so checks on Stored
 * also show that a purchase or opening was written out. After a journey the helpers look up the
 * scene and the stations afresh.
 */
#include <fmt/format.h>

#include "engine/assets/Localization.h"
#include "game/bases/MiniGame.h"
#include "game/events/Stations.h"
#include "game/foundation/GameController.h"
#include "game/stations/location/ChangeLocationUI.h"
#include "game/stations/location/LocationPanel.h"
#include "game/stations/location/LocationsList.h"
#include "support/PlayTest.h"

namespace {

class LocationTest : public PlayTest {
protected:
    // The doubled braces come out of fmt as single ones and the lone pair takes the sum: 6000
    // gives {"Resources": {"0": 6000}}. Key "0" is what Money() reads.
    void StartWithMoney(int money) {
        Start(fmt::format(R"("Tutorial": {{"CurrentState": 14, "IsCompleted": true}},
                             "Resources": {{"Resources": {{"0": {}}}}})",
                          money));
    }

    // Walks up to the signpost and opens its window.
    void OpenTrips() {
        std::vector<MiniGame*> stations;
        World::Get().Scene().FindBelow(stations);
        const auto found = std::find_if(stations.begin(), stations.end(), [](MiniGame* station) {
            return station->Type() == MiniGames::ChangeLocation;
        });
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // next taps will fail as well.
        ASSERT_NE(found, stations.end());
        const Object& station = (*found)->Owner();
        // Stepping back along the station's forward direction keeps the player in front of it
        // however the scene has turned it.
        _game->Place(station.Position() - station.Forward() * 2.5f);
        _game->Look(station.Position() + Axis::Up * 0.5f);
        _game->Wait(0.4);
        _game->Tap("InteractionView");
        _game->Wait(0.6);
    }

    void TravelBy(const std::string& transferButton) {
        _game->Tap(transferButton);
        // The tap only asks for the journey; the new scene has to be booted before anything in it
        // can be looked up or tapped.
        _game->Boot();
    }

    static SceneNames Here() { return GameController::Instance()->Scene(); }
    static int Money() { return Record().Resources.Money(); }

    static ChangeLocationUI& Window() {
        std::vector<ChangeLocationUI*> windows;
        World::Get().Scene().FindBelow(windows);
        return *windows.at(0);
    }

    static const LocationSettingsSO& Trip(SceneNames scene) {
        for (const LocationSettingsSO& location : Assets::Settings<LocationsList>().Locations) {
            if (location.Scene == scene) {
                return location;
            }
        }
        throw std::runtime_error("no such trip");
    }
};

}  // namespace

TEST_F(LocationTest, ALocationBoughtForMoneyIsTravelledToAndBackWithTheRecordKept) {
    StartWithMoney(6000);
    OpenTrips();
    EXPECT_EQ(TextOf("LocationPanel._choosenText"), Localize("Location_Choosen"));
    EXPECT_FALSE(IsShown("LocationPanel._transferButton"));
    // The second offer costs more than 6000 and must leave the money alone; the first takes 5000
    // of it.
    _game->Tap("LocationPanel._buyButton#1");
    EXPECT_EQ(Money(), 6000);
    _game->Tap("LocationPanel._buyButton#0");
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(Stored().Locations.IsLocationOpen(SceneNames::Game02));
    EXPECT_EQ(Stored().Resources.Money(), 1000);

    TravelBy("LocationPanel._transferButton");
    EXPECT_EQ(Here(), SceneNames::Game02);
    EXPECT_EQ(std::pair(Money(), Record().Locations.IsLocationOpen(SceneNames::Game02)),
              std::pair(1000, true));
    OpenTrips();
    EXPECT_THAT(TextOf("LocationPanel._transferButton"), testing::HasSubstr("Travel"));
    TravelBy("LocationPanel._transferButton");
    EXPECT_EQ(Here(), SceneNames::Game);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(LocationTest, AdsTowardsALocationOpenItOnTheLastAndTheOpeningIsSaved) {
    StartWithMoney(0);
    const LocationSettingsSO& trip = Trip(SceneNames::Game04);
    ASSERT_EQ(trip.CurrencyPrice.PriceType, PriceType::Rewarded);
    const int views = trip.CurrencyPrice.Price;
    Heard openings{events::ChangeLocationUI::OnOpenLocation};
    OpenTrips();
    // Stops one view short: with a price of 3 this runs for views 1 and 2, and the third, below,
    // opens the location.
    for (int view = 1; view < views; ++view) {
        Window().OnRewardedView(trip, trip.CurrencyPrice);
    }
    EXPECT_EQ(std::pair(openings.Times, Stored().Locations.IsLocationOpen(SceneNames::Game04)),
              std::pair(0, false));
    Window().OnRewardedView(trip, trip.CurrencyPrice);
    EXPECT_EQ(openings.Times, 1);
    EXPECT_TRUE(Stored().Locations.IsLocationOpen(SceneNames::Game04));
    EXPECT_EQ(ValueOr(Stored().Locations.LocationsRewarded, SceneNames::Game04), views);
    // A view after the opening must not count, so the tally stays at the price.
    Window().OnRewardedView(trip, trip.CurrencyPrice);
    EXPECT_EQ(ValueOr(Record().Locations.LocationsRewarded, SceneNames::Game04), views);
}

TEST_F(LocationTest, ClosingTheWindowGivesTheStationBackAfterAWhile) {
    StartWithMoney(0);
    Heard entries{events::ChangeLocationStation::OnEnterChangeLocationStation};
    OpenTrips();
    _game->Tap("ChangeLocationUI._exitButton");
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("ChangeLocationUI._exitButton"));
    // Half a second after closing, the station does not yet answer, so the count stays at 1; after
    // another 1.5 the same tap enters it again.
    _game->Tap("InteractionView");
    EXPECT_EQ(entries.Times, 1);
    _game->Wait(1.5);
    _game->Tap("InteractionView");
    EXPECT_EQ(entries.Times, 2);
}

TEST_F(LocationTest, ALocationClosedForDevelopmentShowsItsLockAndCannotBeBought) {
    StartWithMoney(100000);
    OpenTrips();
    std::vector<LocationPanel*> panels;
    World::Get().Scene().FindBelow(panels);
    // A copy, so that closing it does not alter the shared settings that other tests read.
    LocationSettingsSO closed = Trip(SceneNames::Game02);
    closed.IsClosedForDevelopment = true;
    panels.at(1)->Initialize(closed);
    EXPECT_EQ(TextOf("LocationPanel._lockText"), Localize("Location_Locked"));
    // There is money enough for any refusal to come from the lock and not from the price.
    EXPECT_THROW(_game->Tap("LocationPanel._buyButton#0"), DriveError);
    EXPECT_EQ(Money(), 100000);
}
