/*
 * Walks the player in and out of the house and uses what is inside: doors that are bought,
 * furnishings that are renewed and trash bags. Places are given from the middle of the house's
 * floor and turned into world positions by InHouse, so the tests do not depend on where the house
 * stands. The rooms exist only while the player is inside, so most tests call WalkIn before they
 * tap anything and look things up again after the rooms have been rebuilt.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/bases/MiniGame.h"
#include "game/bases/Outline.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/places/house/HingeDoor.h"
#include "game/places/house/House.h"
#include "game/services/sound/SoundSystem.h"
#include "support/PlayTest.h"

namespace {

// A piece of the record without outer braces; StartWith puts the resources after it.
constexpr const char* Past = R"("Tutorial": {"CurrentState": 14, "IsCompleted": true})";

class HouseTest : public PlayTest {
protected:
    // Resource 0 is the money and 1 the gems. The text in more is added as it stands and so begins
    // with a comma.
    void StartWith(int money, int gems, const std::string& more = "") {
        Start(fmt::format(R"({}, "Resources": {{"Resources": {{"0": {}, "1": {}}}}}{})", Past,
                          money, gems, more));
    }

    static Object& HouseSpot() { return *World::Get().Scene().FindNamed("House"); }
    // A point of the house, from the middle of its floor.
    static Vec3 InHouse(Vec3 local) { return TransformPoint(HouseSpot().Matrix(), local); }
    static bool HasInterior() { return HouseSpot().Find<House>()->HasInterior(); }
    static bool IsYardShown() { return World::Get().Scene().FindNamed("GroundProps")->IsActive(); }

    // Through the front door, and far enough in that it shuts behind.
    void WalkIn() {
        // Starts well before the front wall at -3.45 and ends beyond it. Walk takes a point on the
        // ground, so the world x and z are passed on without the height.
        _game->Place(InHouse({0, 0, -7}));
        _game->Walk(Vec2(InHouse({0, 0, 0.4f}).x, InHouse({0, 0, 0.4f}).z));
        _game->Wait(1);
    }

    void WalkOut() {
        _game->Walk(Vec2(InHouse({0, 0, -7}).x, InHouse({0, 0, -7}).z));
        _game->Wait(1);
    }

    // Both points are in the house's own measure. The pause before the tap lets the game find what
    // is being looked at.
    void TapAt(Vec3 stand, Vec3 look) {
        _game->Place(InHouse(stand));
        _game->Look(InHouse(look));
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
    }

    static Object& Decor(std::string_view group) {
        // Interior is there only while the player is indoors, so WalkIn comes first.
        return *HouseSpot().FindNamed("Interior")->FindNamed(group);
    }
};

}  // namespace

TEST_F(HouseTest, TheInsideIsThereFromTheFrontDoorUntilThePlayerIsOutAgain) {
    StartWith(0, 0);
    EXPECT_FALSE(HasInterior());
    WalkIn();
    // Compared together, because the rooms, the record and the yard have to change sides at the
    // same time.
    EXPECT_EQ(std::tuple(HasInterior(), Record().Location.InDaHouse, IsYardShown()),
              std::tuple(true, true, false));
    WalkOut();
    EXPECT_EQ(std::tuple(HasInterior(), Record().Location.InDaHouse, IsYardShown()),
              std::tuple(false, false, true));

    // The way out for a stuck player leaves the house too, and the yard is back.
    WalkIn();
    events::PauseUI::OnPlayerStuck.Raise();
    _game->Wait(0.5);
    EXPECT_EQ(std::tuple(HasInterior(), Record().Location.InDaHouse, IsYardShown()),
              std::tuple(false, false, true));
}

// Its walls stand 6.95 m either side of the middle and 3.45 m before and behind it.
TEST_F(HouseTest, FromTheYardNothingIndoorsIsOfferedOrOutlinedThroughTheWalls) {
    StartWith(0, 0);
    std::vector<MiniGame*> stations;
    World::Get().Scene().FindBelow(stations);
    // The inverse turns world positions into the house's own, where the walls are simple limits on
    // x and z.
    const Mat4 toHouse = glm::inverse(HouseSpot().Matrix());
    int indoors = 0;
    for (const MiniGame* station : stations) {
        const Object& object = station->Owner();
        const Vec3 local = TransformPoint(toHouse, object.Position());
        // A station at x = 7 is outside and passed over; one at x = 2, z = 1 is kept.
        if (std::abs(local.x) >= 6.95f || std::abs(local.z) >= 3.45f) {
            continue;
        }
        SCOPED_TRACE(object.Name);
        ++indoors;
        ASSERT_NE(object.Find<Outline>(), nullptr);
        EXPECT_EQ(object.Find<Outline>()->GetMode(), Outline::Mode::OutlineVisible);
        // From just outside the front wall.
        _game->Place(InHouse({local.x, 0, -4.4f}));
        _game->Look(object.Position() + Axis::Up);
        _game->Wait(0.5);
        EXPECT_EQ(CurrentInteraction(), InteractionTypes::Empty);
    }
    // Without this the test would pass if no station were found indoors and nothing had been
    // checked.
    EXPECT_GT(indoors, 0);
}

TEST_F(HouseTest, ARoomIsBoughtAtItsDoorAndAShortPlayerIsSentToTheBank) {
    struct Case {
        HouseRoomTypes Room;
        Vec3 Stand;
        Vec3 Door;
        int Money;
        int Gems;
        bool Opens;
        int Shortages;
    };
    StartWith(0, 0);
    // A copy, because each case starts the game anew while the prices and types are still in use.
    const HouseRoomSettingsSO rooms = Assets::Settings<HouseSettings>().Rooms;
    const int kitchen = rooms.GetPrice(HouseRoomTypes::Kitchen).Price;
    const int bedroom = rooms.GetPrice(HouseRoomTypes::Bedroom).Price;
    ASSERT_EQ(rooms.GetPrice(HouseRoomTypes::Bedroom).CurrencyType, ResourceTypes::HardCurrency);
    const Vec3 toKitchen{-2.45f, 1.1f, 1.65f};
    const Vec3 toBedroom{2.45f, 1.1f, 1.65f};
    // The first player has 5 more than the price and keeps them; the other two are short by
    // exactly one, in money and then in gems.
    for (const Case& test : {
             Case{HouseRoomTypes::Kitchen, {-0.9f, 0, 1.65f}, toKitchen, kitchen + 5, 0, true, 0},
             Case{HouseRoomTypes::Kitchen, {-0.9f, 0, 1.65f}, toKitchen, kitchen - 1, 0, false, 1},
             Case{HouseRoomTypes::Bedroom, {0.9f, 0, 1.65f}, toBedroom, 0, bedroom - 1, false, 1},
         }) {
        SCOPED_TRACE(NameOf(test.Room));
        StartWith(test.Money, test.Gems);
        WalkIn();
        // Made anew for each case, so shortages from an earlier one are not counted.
        Heard shortages{events::HouseDoorStation::OnNotEnoughCurrency};
        TapAt(test.Stand, test.Door);
        EXPECT_EQ(Record().House.IsRoomOpen(test.Room), test.Opens);
        EXPECT_EQ(shortages.Times, test.Shortages);
        if (test.Opens) {
            EXPECT_EQ(Record().Resources.Money(), 5);
            // It is seen and heard to be bought: the door swings open with the shop's sound.
            std::vector<HingeDoor*> doors;
            HouseSpot().FindBelow(doors);
            // Doors are matched by the room they lead to, as several may hang in the house.
            const auto bought =
                std::find_if(doors.begin(), doors.end(),
                             [&](const HingeDoor* door) { return door->RoomType() == test.Room; });
            ASSERT_NE(bought, doors.end());
            EXPECT_GT(std::abs((*bought)->Angle()), 5);
            EXPECT_THAT(SoundsPlayed(),
                        testing::Contains(Assets::Settings<SoundSystemSettings>().BuySound->Name));
            // The way in is free now: the player walks through the swinging door.
            _game->Walk(Vec2(InHouse({-4.5f, 0, 1.6f}).x, InHouse({-4.5f, 0, 1.6f}).z));
            // The door is at x = -2.45, so getting past -3.5 means that the player went through
            // and was not stopped in the doorway.
            EXPECT_LT(Feet().x, InHouse({-3.5f, 0, 0}).x);
        } else {
            EXPECT_TRUE(IsShown("CurrencyShopUI._exitButton"));
        }
    }
}

TEST_F(HouseTest, EachLevelRenewsItsOwnThingAndAnAdPaysForAPlayerWhoIsShort) {
    StartWith(0, 0);
    // Copied along with its settings, since the next start would otherwise take them away.
    const HouseDecorPlan group = Assets::Settings<HouseSettings>().Decor.front();
    const int first = group.Settings.GetPrice(0).Price;
    // Exactly 10 is left after the first level, which the later checks look for.
    StartWith(first + 10, 0);
    WalkIn();
    TapAt({0, 0, 0.6f}, {0, 0.5f, 2.6f});
    ASSERT_TRUE(IsShown("HouseDecorMiniGameUI._upgradeButton"));
    Object& decor = Decor(NameOf(group.Settings.DecorType));
    const auto renewed = [&decor](int level) {
        const Object& things = *decor.FindNamed("Objects");
        // The children lie in pairs, one pair to a level, and the second of each is the renewed
        // thing: child 1 for level 0 and child 3 for level 1.
        return things.Children()[2 * level + 1]->IsActiveSelf();
    };
    EXPECT_FALSE(renewed(0));
    Heard upgrades{events::HouseDecorUpgradeStation::OnUpgradeHouseDecor};
    _game->Tap("HouseDecorMiniGameUI._upgradeButton");
    _game->Wait(1.5);
    EXPECT_EQ(
        std::tuple(Record().House.GetDecorLevel(group.Settings.RoomType, group.Settings.DecorType),
                   Record().Resources.Money(), renewed(0), renewed(1)),
        std::tuple(1, 10, true, false));
    // Short of the next price, the player watches an ad for it.
    _game->Tap("HouseDecorMiniGameUI._upgradeButton");
    _game->Wait(8);
    EXPECT_EQ(
        std::tuple(Record().House.GetDecorLevel(group.Settings.RoomType, group.Settings.DecorType),
                   Record().Resources.Money(), renewed(1), upgrades.Times),
        std::tuple(2, 10, true, 2));
    ExpectTidyLayout();
    _game->Tap("HouseDecorMiniGameUI._exitButton");
    _game->Wait(1.5);
    // Looks at the stored record, not the live one, so the upgrade must have been saved as well.
    EXPECT_EQ(Stored().House.GetDecorLevel(group.Settings.RoomType, group.Settings.DecorType), 2);
}

TEST_F(HouseTest, TrashBagsThatWereTakenStayGone) {
    // The first bag is already marked as taken, so it has to be missing from the first visit.
    StartWith(0, 0, R"(, "House": {"TrashBags": [{"Status": 1}]})");
    WalkIn();
    // Looks the bags up at each call, because leaving and entering builds the rooms again, and
    // counts only those still active.
    const auto lying = [] {
        std::vector<Collectable*> bags;
        HouseSpot().FindNamed("TrashBags")->FindBelow(bags);
        return std::count_if(bags.begin(), bags.end(),
                             [](const Collectable* bag) { return bag->IsActive(); });
    };
    const std::vector<HousePlace> places = Assets::Settings<HouseSettings>().TrashBags;
    EXPECT_EQ(lying(), std::ssize(places) - 1);
    const Vec3 bag = places[1].At;
    // The places are in the house's measure, as TapAt expects: the player stands 1.2 before the
    // bag and looks just above the floor.
    TapAt(bag + Vec3(0, 0, -1.2f), bag + Vec3(0, 0.2f, 0));
    _game->Wait(1);
    EXPECT_EQ(Record().House.GetTrashData(1).Status, 1);
    // Going out and in again rebuilds the rooms from the record, so a bag that was merely hidden
    // would be back.
    WalkOut();
    WalkIn();
    EXPECT_EQ(lying(), std::ssize(places) - 2);
}

TEST_F(HouseTest, TheDecorWindowFitsEveryScreen) {
    // The shapes are 4:3, 16:9 and 21:9. The size is set before each start, as it belongs to the
    // options the game is started with.
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        _options.App.Engine.Pixels = pixels;
        StartWith(0, 0);
        WalkIn();
        TapAt({0, 0, 0.6f}, {0, 0.5f, 2.6f});
        ASSERT_TRUE(IsShown("HouseDecorMiniGameUI._upgradeButton"));
        ExpectTidyLayout();
    }
}

TEST_F(HouseTest, AStationThatGoesWithTheRoomsTakesItsWindowAndGivesThePlayScreenBack) {
    StartWith(5, 0);
    WalkIn();
    TapAt({0, 0, 0.6f}, {0, 0.5f, 2.6f});
    ASSERT_TRUE(IsShown("HouseDecorMiniGameUI._exitButton"));
    // As when the front door shuts behind a player who has been put outside.
    _game->Place(InHouse({0, 0, -7}));
    // The event is raised by hand while the window is still open, which walking out would not
    // allow. The player is moved first, so the event tells the truth.
    events::Door::OnDoorClosedAndPlayerOutside.Raise();
    _game->Wait(1);
    ASSERT_FALSE(HasInterior());
    EXPECT_FALSE(IsShown("HouseDecorMiniGameUI._exitButton"));
    // Closing the window is not enough: the joystick has to be back, or the player could not move
    // on.
    EXPECT_TRUE(IsShown("ControlUI._moveJoystick"));
}
