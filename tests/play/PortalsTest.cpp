/*
 * Plays the portal pair through: a blast opens one portal underground and one on the ground, and
 * the player or a thrown lamp passes between them. Some tests work by touch through the shaft and
 * walking helpers, others raise the blast, door and teleport events directly. The step in the
 * record carries the state of a round trip: a fresh pair waits at the underground portal, then at
 * the ground one, and the passage back down closes it.
 */
#include "engine/scene/World.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/places/portals/PortalSystem.h"
#include "support/PlayTest.h"

namespace {

constexpr int PortalBombModel = 8;

class PortalsTest : public PlayTest {
protected:
    // Eight zeros stand before the count, so StartWithBombs(2) sets Amounts[8], the index in
    // PortalBombModel, and leaves the other models at none.
    void StartWithBombs(int bombs = 2) {
        Start(R"("PortalBombTutorialCompleted": true, "GetOutTutorialCompleted": true,
                 "Shop": {"Bombs": {"Amounts": [0, 0, 0, 0, 0, 0, 0, 0, )" +
              std::to_string(bombs) + "]}}");
    }

    static PortalSystem& System() {
        std::vector<PortalSystem*> found;
        World::Get().Scene().FindBelow(found);
        return *found.front();
    }

    static const Object& Underground() { return System().UndergroundPortal().Owner(); }
    static const Object& Ground() { return System().GroundPortal().Owner(); }
    static Vec3 MiddleOf(const Object& portal) { return portal.Position() + Vec3(0, 1.2f, 0); }

    // From the bottom of a shaft, a portal bomb thrown by touch at the floor ahead.
    void OpenFromShaft() {
        // Needs a game started with at least one portal bomb, as the throw spends it. The last
        // wait covers the throw and the blast, so callers can read the open pair straight away.
        DescendShaft(8);
        events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Bomb, 0);
        _game->Wait(0.3);
        _game->Look(Feet() + Vec3(0, -0.3f, 1.2f));
        _game->Tap("InteractionView");
        _game->Wait(3);
    }

    // Some way in front of a portal, looking into it.
    void StandBefore(const Object& portal, float distance) {
        _game->Place(portal.Position() + portal.Forward() * distance + Vec3(0, 0.2f, 0));
        _game->Wait(0.5);
        _game->Look(MiddleOf(portal));
    }

    // Pushes the stick ahead until the player has gone through, and lets go.
    void WalkThrough() {
        // Listens before the stick moves, so the count covers this passage alone. The loop ends at
        // the first teleport and the finger lifts at once, or the player would walk on; after 240
        // ticks without one the assertion fails. Being fatal, it leaves this helper, but the
        // calling test still goes on.
        Heard teleports{events::PortalTeleport::OnUsePortalTeleport};
        const Vec2 stick = PixelOf("ControlUI._moveJoystick");
        _game->Touch(ui::Screen::Phase::Down, 7, stick);
        _game->Touch(ui::Screen::Phase::Move, 7, stick + Vec2(0, -70));
        for (int tick = 0; tick < 240 && teleports.Times == 0; ++tick) {
            _game->Tick();
        }
        _game->Lift(7);
        ASSERT_EQ(teleports.Times, 1);
    }

    static Vec3 ExitOf(const Object& portal) { return portal.Position() + portal.Forward() * 1.3f; }
};

}  // namespace

TEST_F(PortalsTest, GoingUpAndDownByTouchAndFindingThePairAsItWasAfterARestart) {
    StartWithBombs();
    OpenFromShaft();
    ASSERT_TRUE(Record().Portal.IsOpen);
    EXPECT_EQ(Record().Portal.Step, UsingPortalPipelineSteps::EnterUnderground);
    EXPECT_EQ(Record().Shop.Bombs.Amounts[PortalBombModel], 1);
    EXPECT_THAT(SoundsPlayed(), testing::Contains("portal_open"));
    const Vec3 below = Underground().Position();
    EXPECT_LT(below.y, -5);
    EXPECT_GT(glm::dot(Feet() - below, Underground().Forward()), 0) << "it faces the thrower";
    // The two face opposite ways: a yaw of 30 below means 210 on the ground.
    EXPECT_NEAR(Ground().Euler().y, WrapDegrees(Underground().Euler().y + 180), 0.1f);

    StandBefore(Underground(), 1.6f);
    WalkThrough();
    EXPECT_THAT(Flat(Feet()), IsNear(Flat(ExitOf(Ground())), 0.3f)) << "out of the ground portal";
    EXPECT_EQ(Record().Portal.Step, UsingPortalPipelineSteps::EnterGround);
    // Time enough for a wrong closing to show: the player has left the hole, but by the portal,
    // which must not end the pair.
    _game->Wait(1.5);
    EXPECT_TRUE(Record().Portal.IsOpen) << "up the right way, it stays open";

    SaveSystem::Save(false);
    Restart();
    ASSERT_TRUE(Record().Portal.IsOpen);
    EXPECT_EQ(Record().Portal.Step, UsingPortalPipelineSteps::EnterGround);
    EXPECT_THAT(Underground().Position(), IsNear(below, 0.01f));
    EXPECT_TRUE(Ground().IsActive());

    StandBefore(Ground(), 1.6f);
    WalkThrough();
    EXPECT_THAT(Feet(), IsNear(ExitOf(Underground()), 1.0f)) << "back down in the hole";
    EXPECT_THAT(SoundsPlayed(), testing::Contains("portal"));
    _game->Wait(0.3);
    EXPECT_FALSE(Record().Portal.IsOpen);
    EXPECT_FALSE(Ground().IsActive());
    EXPECT_FALSE(Underground().IsActive());
}

TEST_F(PortalsTest, ABlastTooHighTooNearTheGroundPortalOrFromTheHouseIsRefusedAndTheBombGivenBack) {
    StartWithBombs(0);
    // With no bombs at the start, the amount in the record equals the number given back, so one
    // counter checks it and the cancel events.
    Heard cancels{events::PortalSystem::OnCancelOpenTeleport};
    const Vec3 ground = Ground().Position();
    // Distances of 3 and 3.5 from the ground portal lie on either side of the limit. The last two
    // cases share one blast, so the house alone decides between them. Over the five cases the
    // refusals add up to 1, 2, 2, 3, 3.
    const struct {
        Vec3 Blast;
        bool IsInHouse;
        bool IsOpened;
    } cases[] = {{{0, 1.5f, 0}, false, false},
                 {ground + Vec3(3, 0, 0), false, false},
                 {ground + Vec3(3.5f, 0, 0), false, true},
                 {{0, -5, 0}, true, false},
                 {{0, -5, 0}, false, true}};
    int refused = 0;
    for (const auto& [blast, isInHouse, isOpened] : cases) {
        SCOPED_TRACE(testing::Message() << blast.x << " " << blast.y << " " << isInHouse);
        (isInHouse ? events::Door::OnPlayerStartsOpenDoorFromOutside
                   : events::Door::OnDoorClosedAndPlayerOutside)
            .Raise();
        events::PortalBomb::OnOpenPortal.Raise(blast);
        refused += isOpened ? 0 : 1;
        EXPECT_EQ(Record().Portal.IsOpen, isOpened);
        EXPECT_EQ(cancels.Times, refused);
        EXPECT_EQ(Record().Shop.Bombs.Amounts[PortalBombModel], refused);
        EXPECT_EQ(Record().Shop.Bombs.Buyed[PortalBombModel], 0);
        // Closes a pair that this case opened, so the next case starts with none.
        events::PauseUI::OnPlayerStuck.Raise();
    }
}

TEST_F(PortalsTest, ASecondBombMovesAShallowPortalAsItStandsAndTurnsAndDigsADeepOneAfresh) {
    StartWithBombs(0);
    _game->Place({6, 0, 6});
    events::PortalBomb::OnOpenPortal.Raise({0, -5, 0});
    // Moves the step on to EnterGround, so the two blasts below can be told apart: the shallow one
    // keeps that step, the deep one goes back to EnterUnderground.
    events::PortalTeleport::OnUsePortalTeleport.Raise(PortalTypes::Underground);
    _game->Wait(0.5);
    const float yaw = Underground().Euler().y;
    // The player changes sides between the blasts, so a portal that is turned afresh gets a
    // clearly different yaw.
    _game->Place({-6, 0, 6});
    Heard cuts{events::Portal::OnDigSignal};
    // The shallow blast has to come first: the deep one turns the portal, after which the yaw kept
    // above would no longer match.
    for (const auto& [height, isTurned] : {std::pair(-0.5f, false), std::pair(-5.0f, true)}) {
        SCOPED_TRACE(height);
        events::PortalBomb::OnOpenPortal.Raise({2, height, 2});
        _game->Wait(0.3);
        EXPECT_THAT(Underground().Position(), IsNear(Vec3(2, height, 2), 0.05f));
        EXPECT_EQ(std::abs(DeltaDegrees(yaw, Underground().Euler().y)) > 1, isTurned);
        EXPECT_EQ(cuts.Times > 0, isTurned);
        EXPECT_EQ(Record().Portal.Step, isTurned ? UsingPortalPipelineSteps::EnterUnderground
                                                 : UsingPortalPipelineSteps::EnterGround);
    }
}

TEST_F(PortalsTest, TheRopeTheStuckCommandAndLeavingTheHoleAnotherWayCloseThePair) {
    StartWithBombs(0);
    // Checks the opening itself each time, so that a later expectation of a closed pair cannot
    // pass merely because none was opened.
    const auto open = [&] {
        _game->Place({0, -4, 0});
        _game->Carve({0, -3.5f, 0}, 2);
        _game->Wait(0.2);
        events::PortalBomb::OnOpenPortal.Raise({1, -5, 0});
        _game->Wait(0.1);
        EXPECT_TRUE(Record().Portal.IsOpen);
    };
    open();
    events::MiniGame::OnExitMiniGame.Raise(MiniGames::Rope);
    EXPECT_FALSE(Record().Portal.IsOpen) << "the ride up ends it at once";
    open();
    events::PauseUI::OnPlayerStuck.Raise();
    EXPECT_FALSE(Record().Portal.IsOpen);

    open();
    _game->Place({6, 0, 14});
    _game->Wait(0.1);
    EXPECT_TRUE(Record().Portal.IsOpen) << "a moment passes first";
    _game->Wait(0.3);
    EXPECT_FALSE(Record().Portal.IsOpen) << "out of the hole without going through";

    open();
    // Raising the event counts as the trip up. The return below and the 0.6 seconds there fall in
    // the spell when heights are ignored; by the next move that spell has passed, and being
    // underground closes the pair.
    events::PortalTeleport::OnUsePortalTeleport.Raise(PortalTypes::Underground);
    _game->Place({6, 0, 14});
    _game->Wait(0.2);
    _game->Place({0, -4, 0});
    _game->Wait(0.6);
    EXPECT_TRUE(Record().Portal.IsOpen) << "heights are not watched just after a trip";
    _game->Place({0, -4.5f, 0.5f});
    _game->Wait(0.5);
    EXPECT_FALSE(Record().Portal.IsOpen) << "back down without the ground portal";
}

TEST_F(PortalsTest, EachSideShowsTheOtherUpClose) {
    _options.App.Engine.Pixels = {480, 270};
    StartWithBombs();
    OpenFromShaft();
    // Averages the 10 by 10 pixels at the centre of the frame, so that no single pixel decides.
    // Pixel 37, for example, lies at the offset (2, -2).
    const auto middle = [&] {
        const Picture frame = _game->Draw().Frame;
        Vec3 sum{0};
        for (int i = 0; i < 100; ++i) {
            sum += Vec3(frame.At(frame.Size.x / 2 + i % 10 - 5, frame.Size.y / 2 + i / 10 - 5));
        }
        return sum / 100.0f;
    };
    StandBefore(Underground(), 1.8f);
    const Vec3 yard = middle();
    EXPECT_GT(yard.g, yard.r + 30) << "the turf of the yard shows through from the hole";

    StandBefore(Underground(), 1.6f);
    WalkThrough();
    _game->Wait(1.2);
    StandBefore(Ground(), 1.8f);
    const Vec3 hole = middle();
    EXPECT_GT(hole.r, hole.g + 15) << "the earth of the hole shows through from the yard";
    EXPECT_LT(hole.b, hole.r);
    // The same portal and gaze as before, from 9 away instead of 1.8, so distance alone makes the
    // difference.
    StandBefore(Ground(), 9);
    const Vec3 far = middle();
    EXPECT_GT(far.b, far.g + 60) << "from afar the swirl hides it";
}

TEST_F(PortalsTest, AThrownLampGoesThroughAndComesOutOfTheOtherSide) {
    StartWithBombs();
    Record().Shop.Lamps.Amounts[0] = 1;
    OpenFromShaft();
    StandBefore(Underground(), 1.6f);
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Lamp, 0);
    _game->Wait(0.3);
    _game->Tap("InteractionView");
    _game->Wait(1.5);
    std::vector<Throwable*> items;
    World::Get().Scene().FindBelow(items);
    const auto thrown = std::find_if(items.begin(), items.end(), [](const Throwable* item) {
        return item->Type() == ThrowableType::Lamp && item->IsThrowed();
    });
    ASSERT_NE(thrown, items.end());
    EXPECT_TRUE((*thrown)->IsUseTeleport());
    EXPECT_LT(glm::distance((*thrown)->Owner().Position(), Ground().Position()), 8.0f);
}

TEST_F(PortalsTest, AStoredPairIsPutBackFacingItsWayUnlessItLiesBeyondTheYard) {
    // Step 1 is EnterGround, a trip half done. At x = 2 the angle of 30 returns below and the
    // ground portal gets 30 + 180 = 210; at x = 400 the record itself must read closed after the
    // start.
    for (const auto& [x, isOpen] : {std::pair(2.0f, true), std::pair(400.0f, false)}) {
        SCOPED_TRACE(x);
        Start(R"("Portal": {"IsOpen": true, "Angle": 30, "Step": 1, "Position": {"x": )" +
              std::to_string(x) + R"(, "y": -6, "z": 1}})");
        EXPECT_EQ(Record().Portal.IsOpen, isOpen);
        EXPECT_EQ(Underground().IsActive(), isOpen);
        if (isOpen) {
            EXPECT_THAT(Underground().Position(), IsNear(Vec3(2, -6, 1), 0.01f));
            EXPECT_NEAR(Underground().Euler().y, 30, 0.1f);
            EXPECT_NEAR(Ground().Euler().y, 210, 0.1f);
            EXPECT_EQ(System().Step(), UsingPortalPipelineSteps::EnterGround);
        }
    }
}
