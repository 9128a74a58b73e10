#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/foundation/Settings.h"
#include "game/places/rig/DrillingRigStation.h"
#include "game/player/Yard.h"
#include "game/scenes/scenery/Scenery.h"
#include "support/PlayTest.h"

namespace {

class DrillingRigTest : public PlayTest {
protected:
    // `carried` joins the resources, `more` the record.
    void StartWith(int money, int gems, const std::string& carried = "",
                   const std::string& more = "") {
        Start(fmt::format(R"("Resources": {{"Resources": {{"0": {}, "1": {}}}{}}}{})", money, gems,
                          carried, more));
    }

    static DrillingRigStation& Station() {
        std::vector<DrillingRigStation*> stations;
        World::Get().Scene().FindBelow(stations);
        return *stations.front();
    }

    static DrillingRigSaveData& Rig() { return Record().DrillingRig.GetSaveData(SceneNames::Game); }
    static DrillingRigStates State() { return Rig().State; }

    // From in front of the rig, wherever it stands now.
    void TapRig() {
        // A tip that the tunnel's finds brought up is read first.
        if (IsShown("TutorialWindow._gotItButton")) {
            _game->Tap("TutorialWindow._gotItButton");
            _game->Wait(0.5);
        }
        const Object& station = Station().Owner();
        Vec3 stand = station.Position() + 2.2f * station.Forward();
        // Underground, the way in is the tunnel the rig came down.
        if (const auto& path = Rig().PathPoints; station.Position().y < -1 && path.size() >= 2) {
            stand = path[path.size() - 2].ToVector3();
        }
        _game->Place(stand + Vec3(0, 0.3f, 0));
        _game->Look(station.Position() + Vec3(0, 0.8f, 0));
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
    }

    void WaitForState(DrillingRigStates state, double seconds) {
        for (double waited = 0; waited < seconds && State() != state; waited += 0.5) {
            _game->Wait(0.5);
        }
        ASSERT_EQ(State(), state);
    }

    // The game closed, and opened again that much later.
    void ReopenAfter(int64_t seconds) {
        _game->Quit();
        _options.App.Engine.Now = {Calendar::Now().Seconds + seconds};
        Start();
    }

    static bool IsRigSound(const std::string& sound) { return sound.starts_with("rig_"); }
};

}  // namespace

TEST_F(DrillingRigTest, TheRigIsRepairedFuelledAndBoresToTheEndOfItsPathThroughRestartsAndTrips) {
    using enum DrillingRigStates;
    StartWith(2000, 20, R"(, "Collectables": {"fuel_canister": 2})");
    const Vec3 yardSpot = Station().Owner().Position();
    EXPECT_EQ(Station().GetInteractionType(), InteractionTypes::Repair);
    TapRig();
    ASSERT_EQ(State(), RepairIsActive);
    EXPECT_EQ(std::tuple(Rig().TargetTimer, Record().Resources.Money()), std::tuple(60, 1850));
    _game->Wait(20);
    // A restart keeps the time done; its calendar starts earlier than the last save, as a clock
    // set back would, and that undoes nothing.
    Restart();
    EXPECT_THAT(Rig().RepairTimer, testing::AllOf(testing::Ge(19), testing::Le(23)));
    Calendar::Get().Shift(-3600);
    _game->Wait(2);
    // The rig goes on repairing while the player is away, and no more than the time away.
    Travel(SceneNames::Game02);
    _game->Wait(10);
    Travel(SceneNames::Game);
    EXPECT_EQ(State(), RepairIsActive);
    EXPECT_THAT(Rig().RepairTimer, testing::AllOf(testing::Ge(32), testing::Le(45)));
    // Two hours with the game closed finish the stage.
    ReopenAfter(7200);
    EXPECT_EQ(std::tuple(State(), Rig().RepairLevel), std::tuple(WaitingForRepair, 1));
    EXPECT_LT(glm::distance(Station().Owner().Position(), yardSpot), 0.05f);

    // The two later stages are sped up with an ad each: one second short, then the next tick.
    for (const int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        TapRig();
        ASSERT_EQ(State(), RepairIsActive);
        _game->Wait(2);
        ASSERT_EQ(Station().GetInteractionType(), InteractionTypes::SpeedUpRepair);
        TapRig();
        WaitForState(stage == 1 ? WaitingForRepair : WaitingForFuel, 10);
    }
    EXPECT_EQ(std::tuple(Record().Resources.Money(), Record().Resources.HardCurrency()),
              std::tuple(1550, 15));
    // A canister is spent before any money, and the other one is kept.
    TapRig();
    EXPECT_EQ(std::tuple(State(), Record().Resources.Collectables["fuel_canister"],
                         Record().Resources.Money()),
              std::tuple(WaitingForActivate, 1, 1550));

    Heard digs{events::DrillingRig::OnDigSignal};
    TapRig();
    ASSERT_TRUE(IsShown("DrillingRigStationUI._bunkerButton"));
    _game->Tap("DrillingRigStationUI._bunkerButton");
    _game->Wait(6);
    ASSERT_EQ(State(), ActiveDrilling);
    EXPECT_EQ(Station().GetInteractionType(), InteractionTypes::Empty);
    const std::vector<LightVector3> path = Rig().PathPoints;
    EXPECT_EQ(path.size(), 9u);
    // A run that is under way when the game closes goes on from where it was, on its own path.
    Restart();
    ASSERT_EQ(State(), ActiveDrilling);
    EXPECT_TRUE(Station().Machine().IsRunning());
    EXPECT_GT(Station().Machine().Position(), 0.05f);
    EXPECT_EQ(Rig().PathPoints.size(), path.size());
    WaitForState(WaitingForRepair, 120);
    EXPECT_GT(digs.Times, 12);
    EXPECT_EQ(std::tuple(Rig().PassedPaths, Rig().RepairLevel), std::tuple(1, 0));

    // The stand has come to where the rig stopped: deep in the plot, in the room the last burst
    // dug, at the end of the tunnel that leads up to the surface.
    _game->Wait(2);
    const Vec3 end = Station().Owner().Position();
    EXPECT_LT(glm::distance(end, path.back().ToVector3()), 0.05f);
    EXPECT_LT(end.y, -10);
    EXPECT_LE(std::max(std::abs(end.x), std::abs(end.z)), Yard::PlotHalfWidth - 2);
    EXPECT_FALSE(IsSolid(end + Vec3(0, 1, 0)));
    for (size_t point = 2; point < path.size(); ++point) {
        EXPECT_FALSE(IsSolid(path[point].ToVector3() + Vec3(0, 0.6f, 0)))
            << point << " " << path[point].ToString();
    }
    TapRig();
    EXPECT_EQ(State(), RepairIsActive);
    Restart();
    EXPECT_LT(glm::distance(Station().Owner().Position(), end), 0.05f);
}

TEST_F(DrillingRigTest, TheRigsSoundsFollowTheSoundSetting) {
    for (const bool isSoundOn : {true, false}) {
        SCOPED_TRACE(isSoundOn);
        StartWith(2000, 20, "",
                  fmt::format(R"(, "Settings": {{"Sound": {}}})", isSoundOn ? "true" : "false"));
        SoundsPlayed();
        TapRig();
        _game->Wait(1);
        EXPECT_EQ(Station().IsRepairSoundHeard(), isSoundOn);
        std::vector<std::string> heard = SoundsPlayed();
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), IsRigSound) > 0, isSoundOn);
        // Turned over in the pause menu, the setting is followed at once.
        Settings::UpdateSound(!isSoundOn);
        events::PauseUI::OnExitPauseUI.Raise();
        EXPECT_EQ(Station().IsRepairSoundHeard(), !isSoundOn);
        Settings::UpdateSound(isSoundOn);
        events::PauseUI::OnExitPauseUI.Raise();
        Rig().State = DrillingRigStates::WaitingForActivate;
        _game->Wait(1.5);
        TapRig();
        _game->Tap("DrillingRigStationUI._leftButton");
        _game->Wait(8);
        EXPECT_EQ(Station().Machine().IsHeard(), isSoundOn);
        heard = SoundsPlayed();
        EXPECT_EQ(std::count_if(heard.begin(), heard.end(), IsRigSound) > 0, isSoundOn);
    }
}

TEST_F(DrillingRigTest, AShortPlayerIsSentToTheBankAndNothingChanges) {
    StartWith(50, 0);
    Heard shortages{events::DrillingRigStation::OnNotEnoughCurrency};
    TapRig();
    EXPECT_EQ(std::tuple(shortages.Times, State(), Record().Resources.Money()),
              std::tuple(1, DrillingRigStates::WaitingForRepair, 50));
    EXPECT_TRUE(IsShown("CurrencyShopUI._exitButton"));
    _game->Tap("CurrencyShopUI._exitButton");
    _game->Wait(1);
    Rig().State = DrillingRigStates::WaitingForFuel;
    TapRig();
    EXPECT_EQ(std::tuple(shortages.Times, State()),
              std::tuple(2, DrillingRigStates::WaitingForFuel));
}

TEST_F(DrillingRigTest, TheLaunchWindowOffersPowerUnlessItIsBoughtAndItsExitKeepsTheRigWaiting) {
    StartWith(0, 0);
    Rig().State = DrillingRigStates::WaitingForActivate;
    _game->Wait(2);
    TapRig();
    EXPECT_TRUE(IsShown("DrillingRigStationUI._rightButtonPowerful"));
    _game->Tap("DrillingRigStationUI._exitButton");
    _game->Wait(1.5);
    EXPECT_EQ(State(), DrillingRigStates::WaitingForActivate);
    EXPECT_EQ(Station().GetInteractionType(), InteractionTypes::Launch);

    // Bought, every run is powerful and goes further.
    Record().IAP.SpecialOffers[IndexOf(SpecialOfferType::DrillingRigPowerfulLaunch)] = 1;
    TapRig();
    ASSERT_TRUE(IsShown("DrillingRigStationUI._rightButton"));
    EXPECT_FALSE(IsShown("DrillingRigStationUI._rightButtonPowerful"));
    _game->Tap("DrillingRigStationUI._rightButton");
    _game->Wait(2);
    const auto& tuning = Assets::Settings<DrillingRigPathGeneratorSettingsSO>();
    EXPECT_EQ(Rig().PathPoints.size(),
              static_cast<size_t>(3 + tuning.PathPointsCount + tuning.ExtraPointsCount));
    EXPECT_TRUE(Station().Machine().IsPowerful());
}

TEST_F(DrillingRigTest, AnAdOnALaunchButtonMakesThatRunPowerful) {
    StartWith(0, 0);
    Rig().State = DrillingRigStates::WaitingForActivate;
    _game->Wait(2);
    TapRig();
    ASSERT_TRUE(IsShown("DrillingRigStationUI._leftButtonPowerful"));
    _game->Tap("DrillingRigStationUI._leftButtonPowerful");
    _game->Wait(8);
    EXPECT_EQ(std::tuple(State(), Rig().IsRewardedDrilling, Station().Machine().IsPowerful()),
              std::tuple(DrillingRigStates::ActiveDrilling, true, true));
    WaitForState(DrillingRigStates::WaitingForRepair, 120);
    _game->Wait(2);
    EXPECT_FALSE(Rig().IsRewardedDrilling);
}

// Ten ticks a second: a minute's stage takes six seconds, also when bought halfway through it.
TEST_F(DrillingRigTest, TheMechanicSpeedsUpTheRunningRepairAtOnce) {
    StartWith(2000, 0);
    TapRig();
    ASSERT_EQ(Rig().TargetTimer, 60);
    _game->Wait(10);
    Record().IAP.SpecialOffers[IndexOf(SpecialOfferType::DrillingRigMechanic)] = 1;
    events::IAP::OnBuyDrillingRigMechanic.Raise();
    _game->Wait(3.5);
    EXPECT_THAT(Rig().RepairTimer, testing::AllOf(testing::Ge(40), testing::Le(48)));
    _game->Wait(2);
    EXPECT_EQ(std::tuple(State(), Rig().RepairLevel),
              std::tuple(DrillingRigStates::WaitingForRepair, 1));
}

TEST_F(DrillingRigTest, BeforeTheTutorialEndsTheFirstRigKeepsItsPlaceInTheYard) {
    const std::string moved =
        R"("DrillingRig": {"SceneRigs": {"0": {"Pos": {"x": 2, "y": -20, "z": 3}}}})";
    Start(R"("Tutorial": {"CurrentState": 0, "IsCompleted": false}, )" + moved);
    const Vec3 yard = YardPlan::Find("DrillingRig").At;
    EXPECT_LT(glm::distance(Station().Owner().Position(), yard), 0.01f);
    Start(moved);
    EXPECT_LT(glm::distance(Station().Owner().Position(), Vec3(2, -20, 3)), 0.01f);
}

// Where the rig is used from, its words stand below the energy and backpack bars on the screen.
TEST_F(DrillingRigTest, ItsLabelStandsBelowTheTopBars) {
    StartWith(2000, 20);
    TapRig();
    ASSERT_EQ(State(), DrillingRigStates::RepairIsActive);
    Object& station = Station().Owner();
    const float barsBottom = ui::FindWidget("StaminaPanel._canvasGroup")->Whole.Min.y;
    for (const float distance : {4.0f, 5.0f}) {
        SCOPED_TRACE(distance);
        _game->Place(station.Position() + distance * station.Forward() + Vec3(0, 0.3f, 0));
        _game->Look(station.Position() + Vec3(0, 0.8f, 0));
        _game->Wait(1);
        const Object* status = station.FindNamed("Status");
        ASSERT_TRUE(status);
        const Vec2 size = ui::Screen::Get().Size();
        const Vec4 clip = Camera::First()->ViewProjection(size.x / size.y) *
                          Vec4(status->Position() + Vec3(0, 0.15f, 0), 1);
        EXPECT_LT((clip.y / clip.w + 1) / 2 * size.y, barsBottom);
    }
}
