/*
 * Starts the game from hand-written save records, taps the stations that refill energy, drill and
 * hoover, and checks the money, stamina, events and counters that result. A test joins record
 * fields into one string, starts with it and then works on a station by name. Stations are looked
 * up at each use, so no reference is carried from one start into the next. The event counters are
 * made after the start, so they begin at zero in each round.
 */
#include <fmt/ranges.h>

#include "engine/physics/Collider.h"
#include "game/bases/MiniGame.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/stations/refills/DrillStaminaStation.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "support/PlayTest.h"

namespace {

// Fields of a save record without the outer braces, so that further fields can be joined on with a
// comma.
constexpr const char* Past = R"("Tutorial": {"CurrentState": 14, "IsCompleted": true})";
constexpr const char* WithTools =
    R"("Shop": {"Drills": {"IsOpen": [true]}, "Hoovers": {"IsOpen": [true]}})";

class RefillTest : public PlayTest {
protected:
    // The comma is put in here, so the fields must not be empty or begin with one of their own.
    void StartWith(const std::string& fields) { Start(std::string(Past) + ", " + fields); }

    // The station itself, and not the spot of the same name that holds it.
    static Object& Station(std::string_view name) {
        std::vector<MiniGame*> stations;
        World::Get().Scene().FindBelow(stations);
        const auto found = std::find_if(stations.begin(), stations.end(), [&](MiniGame* station) {
            return station->Owner().Name == name;
        });
        // A name that matches no station yields the scene's root instead of failing here, so a
        // misspelt name shows up as a wrong result or a missing child in the caller.
        return found == stations.end() ? World::Get().Scene() : (*found)->Owner();
    }

    // Walks up to it, looks at it and taps.
    void TapStation(std::string_view name) {
        const Object& station = Station(name);
        // The player is put 2.5 units from the station, against its forward axis, and looks half a
        // unit above its origin. The short wait gives the interaction view time to appear before
        // the tap.
        _game->Place(station.Position() - station.Forward() * 2.5f);
        _game->Look(station.Position() + Axis::Up * 0.5f);
        _game->Wait(0.4);
        _game->Tap("InteractionView");
    }

    static bool IsUsable(std::string_view name) {
        const Object& station = Station(name);
        // A station that is switched off gives false before its collider is looked for; an active
        // one must have a collider.
        return station.IsActive() && station.Find<Collider>()->IsEnabled();
    }

    static bool IsPresent(std::string_view name) {
        return Station(name).FindNamed("Model")->IsActive();
    }

    static bool HasIapLook(std::string_view name) {
        return Station(name).FindNamed("Infinite")->IsActive();
    }

    static const StaminaSettingsSO& Prices() { return Assets::Settings<StaminaSettingsSO>(); }
    static int Money() { return Record().Resources.Money(); }
};

}  // namespace

TEST_F(RefillTest, TheEnergyStandTakesWhatThePlayerHasAndFillsUp) {
    Start(Past);
    const int price = Prices().RestorePrice;
    // The stand takes the price or whatever less the player has, and fills up either way. With 7
    // more than the price 7 are left, while half the price and nothing at all both end at 0.
    for (const auto& [money, left] :
         {std::pair(price + 7, 7), std::pair(price / 2, 0), std::pair(0, 0)}) {
        // A stamina just below full still counts as a refill and must land on exactly 1. The
        // doubled braces are how fmt writes single ones.
        StartWith(
            fmt::format(R"("Stamina": 0.999, "Resources": {{"Resources": {{"0": {}}}}})", money));
        Heard restores{events::StaminaStation::OnRestoreStamina};
        TapStation("StaminaStation");
        EXPECT_EQ(std::tuple(Money(), Record().Stamina, restores.Times), std::tuple(left, 1.0f, 1))
            << money;
    }
    // The last round left no money and full stamina, with the player still facing the stand. A tap
    // now must leave the 50 alone and report fullness. The refill counter reads 1 and not 3, since
    // each round began from its own record.
    Heard full{events::StaminaStation::OnFullStamina};
    Record().Resources.AddCurrency(50, ResourceTypes::Money);
    _game->Tap("InteractionView");
    EXPECT_EQ(std::tuple(Money(), full.Times, Record().Analytics.RefillStamina),
              std::tuple(50, 1, 1));
}

TEST_F(RefillTest, ABatteryIsPaidOnceAFlightAndChargesTheDrillAndTheRadar) {
    StartWith(
        std::string(WithTools) +
        R"(, "DrillStamina": 1, "RadarStamina": 0.5, "Resources": {"Resources": {"0": 500}})");
    Heard restores{events::DrillStaminaStation::OnRestoreDrillStamina};
    Heard full{events::DrillStaminaStation::OnFullDrillStamina};
    // The drill is full but the radar is not, so the station accepts. The second tap comes while
    // the battery is still flying: it must neither pay again nor report a full drill, and the
    // restore is not announced yet.
    TapStation("DrillStaminaStation");
    _game->Tap("InteractionView");
    EXPECT_EQ(std::tuple(Money(), restores.Times, full.Times),
              std::tuple(500 - Prices().RechargePrice, 0, 1));
    // The restore is due when the flight ends; the extra 0.2 seconds keep the check clear of that
    // moment.
    _game->Wait(DrillStaminaStation::FlyingDuration + 0.2);
    EXPECT_EQ(restores.Times, 1);
    EXPECT_EQ(Record().DrillStamina, 1);
    EXPECT_FLOAT_EQ(Record().RadarStamina, 0.5f + Prices().RechargeValue);
    EXPECT_EQ(Record().Analytics.RefillDrill, 1);
}

TEST_F(RefillTest, TheDrillAndHooverStationsRefuseWithoutMoney) {
    struct Case {
        const char* Station;
        // The events are held by reference, so one loop can listen to the real events of either
        // station.
        Event<ResourceTypes>& Short;
        Event<>& Restore;
        int Price;
    };
    Start(Past);
    for (const Case& refill :
         {Case{"DrillStaminaStation", events::DrillStaminaStation::OnNotEnoughCurrency,
               events::DrillStaminaStation::OnRestoreDrillStamina, Prices().RechargePrice},
          Case{"HooverStaminaStation", events::HooverStaminaStation::OnNotEnoughCurrency,
               events::HooverStaminaStation::OnRestoreHooverStamina, Prices().HooverRefillPrice}}) {
        // One coin short of the price, with both tools low, so money is the only thing that stands
        // in the way.
        StartWith(std::string(WithTools) +
                  fmt::format(R"(, "DrillStamina": 0.1, "HooverStamina": 0.1,
                      "Resources": {{"Resources": {{"0": {}}}}})",
                              refill.Price - 1));
        std::vector<ResourceTypes> shortOf;
        const Subscription listening =
            refill.Short.Subscribe([&](ResourceTypes type) { shortOf.push_back(type); });
        Heard restores{refill.Restore};
        TapStation(refill.Station);
        _game->Wait(DrillStaminaStation::FlyingDuration + 0.2);
        EXPECT_THAT(shortOf, testing::ElementsAre(ResourceTypes::Money)) << refill.Station;
        EXPECT_EQ(std::pair(restores.Times, Money()), std::pair(0, refill.Price - 1));
        // The bank has opened on the money that was short.
        _game->Tap("CurrencyShopUI._exitButton");

        // One more coin makes exactly the price, so the same station must now restore once and
        // leave 0.
        Record().Resources.AddCurrency(1, ResourceTypes::Money);
        _game->Tap("InteractionView");
        _game->Wait(DrillStaminaStation::FlyingDuration + 0.2);
        EXPECT_EQ(std::pair(restores.Times, Money()), std::pair(1, 0)) << refill.Station;
    }
    // The hoover was the last case, so the record still shows its refill.
    EXPECT_EQ(Record().HooverStamina, 1);
    EXPECT_EQ(Record().Analytics.RefillHoover, 1);
}

TEST_F(RefillTest, TheStationsShutAsTheirPurchasesSay) {
    struct Case {
        std::string Record;
        const char* Station;
        bool IsPresent;
        bool IsUsable;
        bool HasIapLook;
    };
    // Infinite: energy 3, drill 4, hoover 7, radar 17.
    const auto offers = [](std::initializer_list<int> bought) {
        // The index is the offer's number, so 18 entries are needed to reach 17. For 4 and 17 the
        // list holds a one at those two places and zeros elsewhere. The result begins with a
        // comma, ready to follow other fields.
        std::vector<int> counts(18);
        for (const int offer : bought) {
            counts[offer] = 1;
        }
        return fmt::format(R"(, "IAP": {{"SpecialOffers": [{}]}})", fmt::join(counts, ", "));
    };
    const std::string tools = std::string(Past) + ", " + WithTools;
    // The drill station charges both drill and radar, so one endless purchase leaves it usable and
    // it shuts when both 4 and 17 are bought. The energy and hoover stations shut on a single
    // purchase. A shut station is still present and wears its endless look, whereas one not yet
    // earned is not present at all.
    const Case cases[] = {
        {Past, "StaminaStation", true, true, false},
        {Past + offers({3}), "StaminaStation", true, false, true},
        {std::string(Past) + R"(, "Shop": {"Radar": {"IsOpen": [false]}})", "DrillStaminaStation",
         false, false, false},
        {R"("Tutorial": {"IsCompleted": false}, "Shop": {"Drills": {"IsOpen": [true]}})",
         "DrillStaminaStation", false, false, false},
        {Past, "DrillStaminaStation", true, true, false},
        {tools, "DrillStaminaStation", true, true, false},
        {tools + offers({4}), "DrillStaminaStation", true, true, false},
        {tools + offers({17}), "DrillStaminaStation", true, true, false},
        {tools + offers({4, 17}), "DrillStaminaStation", true, false, true},
        {Past, "HooverStaminaStation", false, false, false},
        {tools, "HooverStaminaStation", true, true, false},
        {tools + offers({7}), "HooverStaminaStation", true, false, true},
    };
    for (const Case& shut : cases) {
        Start(shut.Record);
        EXPECT_EQ(
            std::tuple(IsPresent(shut.Station), IsUsable(shut.Station), HasIapLook(shut.Station)),
            std::tuple(shut.IsPresent, shut.IsUsable, shut.HasIapLook))
            << shut.Station << " with " << shut.Record;
    }
}

TEST_F(RefillTest, TheFirstToolBringsItsStationAtOnce) {
    Start(std::string(Past) + R"(, "Shop": {"Radar": {"IsOpen": [false]}})");
    // The closed radar keeps the drill station away at first; without that field it would be there
    // from the start.
    ASSERT_FALSE(IsPresent("DrillStaminaStation") || IsPresent("HooverStaminaStation"));
    // No tick runs between these events and the checks, so the stations have to appear within the
    // raise itself.
    events::InventoryTutorialWindow::OnOpenFirstDrill.Raise();
    events::InventoryTutorialWindow::OnOpenFirstHoover.Raise();
    EXPECT_TRUE(IsUsable("DrillStaminaStation") && IsPresent("DrillStaminaStation"));
    EXPECT_TRUE(IsUsable("HooverStaminaStation") && IsPresent("HooverStaminaStation"));
}
