/*
 * Plays digging through the running game: taps, drags and raised events go in, and the checks read
 * back the terrain, the player's pose, the save record, the widgets and a count of dig events. The
 * fixture supplies the shovel's handler, a depth probe, a loop that digs down to a given depth,
 * and the counter. Tests start the game first, often with save fields that set energy, shovel or
 * skills, and then let game time pass so that swings and events take effect before checking. The
 * last test needs no game and checks the depth bands alone.
 */
#include <fmt/core.h>

#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/tools/shovel/ShovelsHandler.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

using Phase = ui::Screen::Phase;

class DiggingTest : public PlayTest {
protected:
    // Looked up in the current scene on each call, so it still finds the handler after a test has
    // travelled to another scene. The object must exist, since neither lookup is checked for null.
    static ShovelsHandler& Shovel() {
        return *World::Get().Scene().FindNamed("Shovel")->Find<ShovelsHandler>();
    }
    // The ray starts one unit above y = 0, so that unit is taken off its length: a hit after 2.5
    // means a depth of 1.5. With no ground within 100 units, value() throws and the test fails.
    static float DepthAt(float x, float z) {
        return TheTerrain().Field().Raycast({x, 1, z}, Axis::Down, 100).value() - 1;
    }

    // Round and round the feet, as a player does. A refill when the energy runs low stands in
    // for a trip to the stand.
    int DigDownTo(float depth) {
        int digs = 0;
        // The cap ends the loop if the player stops sinking. Reaching it is no failure here, so
        // callers check the depth or the returned count themselves.
        for (; Feet().y > -depth && digs < 1200; ++digs) {
            if (Record().Stamina < 0.1f) {
                events::StaminaStation::OnRestoreStamina.Raise();
            }
            // Turning the target by a further 137 for each dig spreads the scoops round the feet.
            // Digging on one side only would leave a hole the player doesn't drop into.
            _game->Look(Feet() + AroundAxis(Axis::Up, digs * 137.0f) * Vec3(0, 0, 0.35f));
            Dig();
        }
        return digs;
    }

    // Tests compare this as a running total, so one that wants a fresh count has to set Times back
    // to zero itself.
    Heard _digs{events::TerrainDigRuntime::OnDig};
};

}  // namespace

TEST_F(DiggingTest, ThreeFingersThirtyMetresARestartAndTheRideOut) {
    // An ad after a find, or the break for one after long play, would cover the look pad on the
    // long way down.
    Start(R"("Ads": {"IsAdsEnabled": false})");
    _game->Set("ads", "none");
    // A safe freed on the way would take the taps that dig.
    QuietFinds();
    _game->Walk({-6, 2});
    _game->Look({-5, 0, 3});
    _game->Wait(0.3);
    const PlayerPose::Pose before = ThePlayer().GetPose();
    const Vec2 stick = PixelOf("VariableJoystick.background");
    _game->Touch(Phase::Down, 1, stick);
    // Finger 1 stays held off the stick's centre through the whole loop, so the player walks while
    // finger 2 turns the view and finger 3 digs.
    _game->Touch(Phase::Move, 1, stick + Vec2(0, -30));
    _game->Touch(Phase::Down, 2, {700, 300});
    for (int tick = 1; tick <= 80; ++tick) {
        _game->Touch(Phase::Move, 2, {700 + tick * 2, 300});
        // True at ticks 10 and 50 of the 80, which gives the two digs expected below.
        if (tick % 40 == 10) {
            _game->Touch(Phase::Down, 3, PixelOf("InteractionView"));
            _game->Lift(3);
        }
        _game->Tick();
    }
    _game->Lift(1);
    _game->Lift(2);
    _game->Wait(0.5);
    EXPECT_EQ(_digs.Times, 2);
    EXPECT_GT(glm::distance(before.Position, Feet()), 1.5f);
    // Finger 2 moves 2 pixels a tick, 160 in all, and that drag is what turns the view by about 37
    // degrees.
    EXPECT_NEAR(DeltaDegrees(before.Heading, ThePlayer().GetPose().Heading), 37, 2);

    DigDownTo(30);
    _game->Wait(1);
    const Vec3 bottom = Feet();
    ASSERT_LE(bottom.y, -30);
    // The meter shows height times 1.15 and keeps the minus sign: feet at -30 read "-34.5 m".
    EXPECT_EQ(TextOf("DepthPanel._depthMeterText"), fmt::format("{:.1f} m", bottom.y * 1.15f));
    // Measured before quitting, because the reloaded ground must give exactly the same value.
    const float depth = DepthAt(bottom.x, bottom.z);
    _game->Quit();
    const std::vector<LightVector3> rope = Stored().Ropes.GetSceneRope(SceneNames::Game);
    // Guards the loop below, which would pass without checking anything if the rope were empty.
    ASSERT_GT(rope.size(), 15u);

    // Started without fields, the game goes on from what Quit saved.
    Start();
    EXPECT_THAT(Feet(), IsNear(bottom, 0.01f));
    EXPECT_EQ(DepthAt(bottom.x, bottom.z), depth);
    // Saving again straight after the load must leave the rope's points as they were. The loop
    // compares each old point exactly, and at() throws if the rope has become shorter.
    SaveSystem::Save(false);
    for (size_t i = 0; i < rope.size(); ++i) {
        EXPECT_EQ(Record().Ropes.GetSceneRope(SceneNames::Game).at(i).ToVector3(),
                  rope[i].ToVector3());
    }
    _game->Tap("ExitRopeButton._button");
    _game->Wait(8);
    EXPECT_NEAR(Feet().y, 0, 0.02f);
    EXPECT_EQ(Stored().Analytics.UseRope, 1);
    EXPECT_FALSE(IsShown("ExitRopeButton._button"));
    EXPECT_FALSE(IsShown("DepthPanel._depthMeterText"));
}

TEST_F(DiggingTest, AHoleToStandInTakesAboutFifteenDigs) {
    Start();
    _game->Place({0, 0, 0});
    // Passes for 12 to 18 digs. A player who gets stuck fails too, as the count then comes back as
    // 1200.
    EXPECT_NEAR(DigDownTo(1.8f), 15, 3);
}

TEST_F(DiggingTest, EveryTapOnGroundIsOneDigAndNoOtherTapIs) {
    Start();
    Dig();
    _game->Look(Feet() + Vec3(-1, 0, 0));
    _game->Wait(0.3);
    Dig();
    EXPECT_EQ(_digs.Times, 0) << "the sky, or the lawn outside the plot";

    FaceGround();
    const Vec2 button = PixelOf("InteractionView");
    _game->Touch(Phase::Down, 0, button);
    _game->Touch(Phase::Move, 0, button - Vec2(100, 0));
    _game->Lift(0);
    // Leaves time for a late dig to be counted before the check for none.
    _game->Wait(1);
    EXPECT_EQ(_digs.Times, 0) << "a drag off the button only looks around";

    // Whatever the phase of the vision's rays, and also during the last swing's recoil.
    for (int tap = 1; tap <= 24; ++tap) {
        // Integer division lays the taps out on a grid two units apart, so each meets ground of
        // its own: tap 1 stands at (-3, -5), tap 6 at (-5, -3) and tap 24 at (-5, 3).
        _game->Place({tap % 6 * 2 - 5, 0, tap / 6 * 2 - 5});
        _game->Tap("InteractionView");
        // Each wait is one tick longer than the last, which shifts the next tap against anything
        // that repeats at a fixed interval.
        _game->Wait(0.55 + tap * Time::TickSeconds);
        ASSERT_EQ(_digs.Times, tap);
    }
    EXPECT_THAT(SoundsPlayed(), testing::IsSupersetOf({"dig_1", "dig_2", "dig_3", "dig_4"}));
}

// From the lawn with the first shovel, and deeper down, where the ground is harder, with the
// shovel a player holds by then: a full bar of digging looking down takes the player down with it.
TEST_F(DiggingTest, AShaftDugLookingDownIsWideEnoughToFollow) {
    struct Shaft {
        std::optional<std::string> Fields;
        float From;
        float LeastSinking;
    };
    const Shaft shafts[] = {
        {std::nullopt, 0, 10},
        {R"("Shop": {"Shovels": {"IsOpen": [true, true], "ChoosenModel": 1}})", 30, 5},
    };
    for (const Shaft& shaft : shafts) {
        SCOPED_TRACE(shaft.From);
        Start(shaft.Fields);
        // A find freed in front would stop the digging to be taken.
        QuietFinds();
        DescendShaft(shaft.From);
        // Taken after the descent, so the sinking is measured from where the player really stands
        // and not from the depth asked for.
        const float from = Feet().y;
        _game->Look(Feet() + Vec3(0, 0, 0.2f));
        _game->Wait(0.3);
        _game->Tap("AutoDiggingButton._button");
        // Stops as soon as the energy is gone. If 150 seconds are not enough, the check for zero
        // energy fails.
        for (int second = 0; second < 150 && Record().Stamina > 0; ++second) {
            _game->Wait(1);
        }
        EXPECT_EQ(Record().Stamina, 0);
        EXPECT_LT(Feet().y, from - shaft.LeastSinking);
    }
}

TEST_F(DiggingTest, AutoDigRunsUntilTheEnergyIsGoneAndTapsHurryIt) {
    // Four and a half digs' worth, at a hundred digs to a full bar.
    Start(R"("Stamina": 0.045)");
    // The starting energy only means four and a half digs while this setting is 100, so a changed
    // setting stops the test here.
    ASSERT_EQ(Assets::Settings<StaminaSettingsSO>().EnoughToDigs, 100);
    _game->Place(Vec3(0));
    _game->Look({0, 0, 0.2f});
    _game->Wait(0.3);
    _game->Tap("AutoDiggingButton._button");
    for (int tap = 0; tap < 3; ++tap) {
        _game->Tap("InteractionView");
        _game->Wait(0.15);
    }
    EXPECT_EQ(Shovel().GetInteractionSpeed(), 2.5f);
    _game->Wait(10);
    // The hurry from the taps wears off once they stop.
    EXPECT_EQ(Shovel().GetInteractionSpeed(), 1);
    EXPECT_EQ(Record().Stamina, 0);
    EXPECT_EQ(TextOf("ControlUI._cursorText"), Localize("Cursor_CantDigStamina"));
    // Neither a tap without energy nor the refill after it may start the digging again; the wait
    // would show further digs.
    Dig();
    events::StaminaStation::OnRestoreStamina.Raise();
    _game->Wait(2);
    // Four digs use 0.04 of the 0.045, and the fifth is still allowed on the 0.005 left, taking
    // the energy to exactly 0.
    EXPECT_EQ(_digs.Times, 5);
}

// With the energy gone the ground still says what it offers, and the buttons that dig look
// disabled.
TEST_F(DiggingTest, TheDigButtonsDimWhileTheEnergyIsGone) {
    Start(R"("Stamina": 0.01)");
    FaceGround();
    const auto shade = [](std::string_view name) {
        const std::optional<ui::Widget> face = ui::FindWidget(name);
        // Red stands for the whole tint, 1 being undimmed. The cast requires the named widget to
        // come from a Panel; -1 means no widget was found.
        return face ? static_cast<const ui::Panel*>(face->Source)->Tint().R : -1.0f;
    };
    const std::string_view buttons[] = {"InteractionView._buttonBackground",
                                        "AutoDiggingButton._button"};
    for (const std::string_view button : buttons) {
        EXPECT_EQ(shade(button), 1) << button;
    }
    // The starting energy of 0.01 pays for just this dig.
    Dig();
    _game->Wait(1);
    ASSERT_EQ(Record().Stamina, 0);
    EXPECT_THAT(TextOf("InteractionView"), testing::HasSubstr(Localize("Interaction_Dig")));
    for (const std::string_view button : buttons) {
        EXPECT_LT(shade(button), 1) << button;
    }
    // A find looked at meanwhile leaves no offer to take it when the eye comes back to the ground.
    _game->Drop("tin_cup", {0.8f, 0.3f, -0.5f});
    _game->Wait(1.5);
    // The cup is the latest find, hence the last in the list, and has had time to settle before
    // its position is read.
    _game->Look(CollectablesGenerator::Instance()->Collectables().back()->Owner().Position());
    _game->Wait(0.3);
    // Without this offer on the button first, its absence after looking back would prove nothing.
    ASSERT_THAT(TextOf("InteractionView"), testing::HasSubstr(Localize("Interaction_Collect")));
    FaceGround();
    EXPECT_THAT(TextOf("InteractionView"), testing::HasSubstr(Localize("Interaction_Dig")));
    EXPECT_LT(shade(buttons[0]), 1);
    events::StaminaStation::OnRestoreStamina.Raise();
    _game->Wait(1);
    for (const std::string_view button : buttons) {
        EXPECT_EQ(shade(button), 1) << button;
    }
}

TEST_F(DiggingTest, InterruptionsSwitchAutoDigOff) {
    const std::function<void()> interruptions[] = {
        [this] { _game->SetFocus(false); }, [] { events::PauseUI::OnEnterPauseUI.Raise(); },
        [] { events::AdsSystem::OnShowInterstitial.Raise({}); }};
    Start();
    for (const auto& interrupt : interruptions) {
        FaceGround();
        _game->Tap("AutoDiggingButton._button");
        _game->Wait(1);
        interrupt();
        _game->Wait(1);
        // Reads the count and clears it in one step. It must be above zero to show that auto-dig
        // was running, and a swing still finishing just after the interruption falls into this
        // count, not the next.
        EXPECT_GT(std::exchange(_digs.Times, 0), 0);
        _game->Wait(2);
        EXPECT_EQ(_digs.Times, 0);
    }
}

TEST_F(DiggingTest, ABetterShovelAndStrengthEachDigABiggerScoop) {
    float last = 0;
    // The order matters: each case must dig at least 0.02 deeper than the one before it. The last
    // two share a shovel, so the skill alone makes the difference between them.
    for (const char* fields :
         {"", R"("Shop": {"Shovels": {"Levels": [20]}})",
          R"("Shop": {"Shovels": {"ChoosenModel": 15}})",
          R"("Shop": {"Shovels": {"ChoosenModel": 15}}, "PlayerLevel": {"Skills": [40]})"}) {
        Start(fields);
        TheTerrain().Edit({.Center = {0, -5, 0},
                           .Size = 5,
                           .Shape = BrushType::RoundedCube,
                           .Action = ActionType::Add});
        FaceGround();
        Dig();
        EXPECT_GT(DepthAt(0, 0), last + 0.02f) << fields;
        last = DepthAt(0, 0);
    }
}

TEST_F(DiggingTest, SpeedBoostsMultiplyAndBoughtOnesOutliveALoad) {
    Start();
    // Bought before the trip, so the checks in the other scene also show that it lasts through a
    // load.
    Record().IAP.OnBuyStarterOffer(StarterOfferType::ShovelSpeedX2);
    Travel(SceneNames::Game02);
    events::AdsSystem::OnChangeExtraShovelStatus.Raise(true);
    events::AdsSystem::OnChangeExtraShovelTimer.Raise(65);
    events::TaskSystem::OnRewardReceived.Raise({TaskRewardTypes::ShovelSpeed, 1.5f});
    // The bought boost doubles, the ad doubles again and the task adds 1.5: 2 * 2 * 1.5 = 6. When
    // the ad and the task end, the bought 2 is left.
    EXPECT_EQ(Shovel().GetInteractionSpeed(), 6);
    EXPECT_EQ(TextOf("ExtraShovelTimerPanel._rewardedTimerText"), "01:05");
    events::AdsSystem::OnChangeExtraShovelStatus.Raise(false);
    events::TaskSystem::OnCompleteRewardTimer.Raise();
    EXPECT_EQ(Shovel().GetInteractionSpeed(), 2);
}

TEST_F(DiggingTest, ChoosingAModelInTheShopLeavesWhatIsInHand) {
    // Only a bomb in stock comes to hand.
    Start(R"("Shop": {"Bombs": {"Amounts": [1]}})");
    FaceGround();
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Bomb, 0);
    events::ShopUpgradePanel::OnChoosenClick.Raise();
    _game->Wait(0.5);
    EXPECT_FALSE(Shovel().IsInHand());
    EXPECT_EQ(TextOf("InteractionView"), "Throw");
    events::ToolsInventoryUI::OnClickToolButton.Raise(HandObjectsTypes::Shovel);
    EXPECT_EQ(TextOf("InteractionView"), "Dig");
}

TEST_F(DiggingTest, BombsPortalsAndTheRigDigWhereTheirRaysMeetEarth) {
    Start();
    const DigToolData charge{.ToolType = HandObjectsTypes::Bomb, .Opacity = 1, .Size = 1};
    _game->Carve({8.5f, -5, 0}, 2);
    // Bedrock is nearest to this bomb, and is passed over for the earth below.
    events::Bomb::OnExplode.Raise({{9.1f, -6.3f, 0}}, charge);
    EXPECT_FALSE(IsSolid({8.9f, -7.5f, 0}));
    events::DrillingRig::OnDigSignal.Raise(charge, {8.5f, -5, 0}, Axis::Right);
    EXPECT_EQ(_digs.Times, 1);

    Object& point = World::Get().Scene().AddChild("", {0, 2, 0});
    // Turned from two units up towards the origin, the point faces straight down, so the portal
    // digs at (0, 0).
    point.LookAt(Vec3(0));
    events::Portal::OnDigSignal.Raise(point, 1.5f);
    EXPECT_NEAR(DepthAt(0, 0), 1.5f, 0.05f);
    // Still 1 although the portal has just dug: its digging does not raise the event.
    EXPECT_EQ(_digs.Times, 1);
    // None of these tools draws on the shovel's energy.
    EXPECT_EQ(Record().Stamina, 1);
}

TEST(DigDepth, TheStratumChangesBeforeTheDifficultyDoes) {
    const SceneDigDepthData bands{.DepthData = {{0, 1}, {10, 0.5f}}};
    EXPECT_EQ(std::pair(bands.GetTextureIndex(8), bands.GetDifficultyCoefficient(8)),
              std::pair(1, 1.0f));
    // At exactly 10 the texture is already the second band's while the difficulty is still the
    // first's; the coefficient drops to 0.5 only past 10.
    EXPECT_EQ(std::pair(bands.GetTextureIndex(10), bands.GetDifficultyCoefficient(10)),
              std::pair(2, 1.0f));
    EXPECT_EQ(bands.GetDifficultyCoefficient(10.01f), 0.5f);
}
