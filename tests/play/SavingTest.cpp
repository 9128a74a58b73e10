/*
 * Checks that progress survives kills, a full disk, damaged files and saves at awkward moments,
 * and that the game saves by itself when it should. A test changes the record or the ground,
 * interrupts or spoils something, then starts again from the same folder and compares. A start
 * without fields continues from what is stored, while one with fields sets up a record of its own.
 * The kill test runs its saver in a forked child that reports through a pipe.
 */
#include <csignal>
#include <fstream>
#include <span>

#include <sys/wait.h>
#include <unistd.h>

#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Stations.h"
#include "support/PlayTest.h"

namespace {

// The place of the n-th of many small holes, each well away from the last.
Vec3 Pocket(int number) {
    // Fills a grid of five by five, four units apart, and then goes two units deeper. Number 7
    // lies at (0, -3, -4) and number 27 at (0, -5, -8).
    return {number % 5 * 4 - 8, -3 - number / 25 * 2, number / 5 % 5 * 4 - 8};
}

class SavingTest : public PlayTest {
protected:
    // Each save adds one coin and one hole. Writes a byte to the pipe after each.
    [[noreturn]] void SaveForEver(int pipe) {
        Start();
        while (true) {
            // The coins held before the save number the new hole, so with n coins saved the
            // pockets 0 to n - 1 are open and pocket n is solid.
            _game->Carve(Pocket(Record().Resources.Money()), 0.8f);
            Record().Resources.AddCurrency(1, ResourceTypes::Money);
            // The byte goes out after the save has returned, so a report stands for a finished
            // save. On failure _exit leaves at once, without running the parent's test code or
            // cleanup in the child.
            if (!SaveSystem::Save(false) || write(pipe, "s", 1) != 1) {
                _exit(1);
            }
        }
    }

    // Returns how many saves it had reported by then.
    int KillWhileSaving(int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            SaveForEver(ends[1]);
        }
        // The parent must give up its own writing end, or the final read would wait for ever
        // instead of seeing the end of the pipe.
        close(ends[1]);
        char byte = 0;
        // Blocks until the first save is reported, so the delay runs from a working saver and not
        // from the child's start. If the child dies before that, no save is counted and the
        // caller's check fails.
        int saves = static_cast<int>(read(ends[0], &byte, 1));
        usleep(microseconds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Bytes written before the kill stay in the pipe and are counted here, after the child is
        // gone.
        while (read(ends[0], &byte, 1) == 1) {
            ++saves;
        }
        close(ends[0]);
        return saves;
    }
};

}  // namespace

TEST_F(SavingTest, KilledWhileSavingItComesBackWithRecordAndHoleInStep) {
    // A fixed seed gives the same row of delays on each run, from nothing up to 12 milliseconds.
    Dice dice(9);
    int money = 0;
    for (int round = 0; round < 20; ++round) {
        const int saves = KillWhileSaving(dice.Range(0, 12000));
        Start();
        ASSERT_GT(saves, 0);
        // The kill can fall between a finished save and its byte, so with 7 reported there may be
        // 7 or 8 new coins.
        ASSERT_THAT(Record().Resources.Money() - money, testing::AnyOf(saves, saves + 1));
        money = Record().Resources.Money();
        for (int hole = 0; hole <= money; ++hole) {
            ASSERT_EQ(IsSolid(Pocket(hole)), hole == money);
        }
        ASSERT_EQ(SaveStore::Get().RecoveryAtStart(), SaveStore::Recovery::None);
        // Stopped before the next round, so the child is forked while the parent has no game
        // running.
        Stop();
    }
}

TEST_F(SavingTest, ItSavesOnItsTimerAndBeforeAnAdWhenTheLastSaveIsOld) {
    Start();
    Heard saves(events::SaveSystem::OnSave);
    _game->Wait(5);
    EXPECT_EQ(saves.Times, 0);
    _game->Wait(60);
    EXPECT_EQ(saves.Times, 4);
    events::AdsSystem::OnShowRewarded.Raise(RewardedPlacementTypes::FreeMoney);
    EXPECT_EQ(saves.Times, 4);
    // The timer has no turn between the clock's leap and the ad.
    Time::SetScale(21 * Time::TicksPerSecond);
    Time::Get().Advance();
    Time::SetScale(1);
    events::AdsSystem::OnShowInterstitial.Raise(InterstitialPlacementTypes::OnCollect);
    EXPECT_EQ(saves.Times, 5);
    EXPECT_EQ(Stored().CloudSave.LastSaveTimestamp, Calendar::UnixTime());
}

TEST_F(SavingTest, LosingFocusSavesWhereThePlayerStandsAndLooks) {
    Start();
    _game->Walk({-8, 3});
    _game->Look({0, 9, 0});
    const PlayerPose::Pose pose = ThePlayer().GetPose();
    _game->SetFocus(false);
    Start();
    _game->Wait(1);
    EXPECT_THAT(Feet(), IsNear(pose.Position, 0.01f));
    EXPECT_NEAR(ThePlayer().GetPose().Heading, pose.Heading, 0.01f);
    EXPECT_NEAR(ThePlayer().Points().CameraPoint->Euler().x, pose.Pitch, 0.01f);
    // Looking up is held as an angle just under 360 and not as a negative one, and the saved pitch
    // must come back in that form.
    EXPECT_GT(pose.Pitch, 280);
}

TEST_F(SavingTest, APlaceThatCannotBeStoodInIsNotUsed) {
    Start();
    const Vec3 startPoint = Feet();
    for (const char* location : {R"("PositionX": 5, "InDaHouse": true)", R"("PositionX": 5e20)"}) {
        Start(std::string(R"("Location": {)") + location + "}");
        EXPECT_EQ(Feet(), startPoint);
        EXPECT_FALSE(Record().Location.InDaHouse);
    }
}

TEST_F(SavingTest, AnOlderRecordIsMigratedOnceAndAFreshOneNever) {
    const std::string levels =
        R"("Shop": {"Shovels": {"Levels": [1, 5, 6]}, "Ropes": {"Levels": [1]}}, "PlayerLevel": {"Level": 37, "Skills": [2, 0, 1, 3]})";
    Start(levels);
    // With no earlier sessions the record counts as new: its level stays 37, yet it is marked as
    // done so that it is not migrated later.
    EXPECT_EQ(Record().PlayerLevel.Level, 37);
    EXPECT_TRUE(Record().IsUpgradesAndLevelsRecalculated);

    Start(levels + R"(, "Analytics": {"SessionCount": 3})");
    // Travelling and restarting give a second migration the chance to happen; it would double the
    // level again, to 148.
    Travel(SceneNames::Game02);
    Restart();
    EXPECT_EQ(Record().Analytics.SessionCount, 5);
    EXPECT_EQ(Record().Sessions.Sessions.size(), 3u);
    // Shovel levels grow fourfold up to 20, so 1, 5 and 6 become 4, 20 and 20. The player's level
    // and skills double, and the rope's level stays.
    EXPECT_THAT(std::span(Record().Shop.Shovels.Levels).first(4),
                testing::ElementsAre(4, 20, 20, 0));
    EXPECT_EQ(Record().Shop.Ropes.Levels[0], 1);
    EXPECT_EQ(Record().PlayerLevel.Level, 74);
    EXPECT_THAT(Record().PlayerLevel.Skills, testing::ElementsAre(4, 0, 2, 6));
}

TEST_F(SavingTest, OnAFullDiskThePlayerIsToldOnceAndNothingIsLost) {
    Start();
    Heard saves(events::SaveSystem::OnSave);
    Heard failures(events::SaveSystem::OnSaveFailed);
    _game->Set("disk", "full");
    _game->Carve({0, -5, 0}, 1);
    Record().Resources.AddCurrency(9, ResourceTypes::Money);
    EXPECT_FALSE(SaveSystem::Save(true));
    _game->Wait(1);
    EXPECT_THAT(TextOf("SaveNotice._noticeText"), testing::HasSubstr("could not be saved"));
    Travel(SceneNames::Game02);
    Travel(SceneNames::Game);
    // Two journeys and half a minute pass with the disk still full, yet the failure is announced a
    // single time.
    _game->Wait(30);
    EXPECT_EQ(std::pair(saves.Times, failures.Times), std::pair(0, 1));

    _game->Set("disk", "ok");
    // No save is asked for once there is room again; the game has to make up for the failed one by
    // itself.
    _game->Wait(5);
    Start();
    EXPECT_EQ(Record().Resources.Money(), 9);
    EXPECT_FALSE(IsSolid({0, -5, 0}));
}

TEST_F(SavingTest, ADamagedSaveGivesWayToTheBackupAndThePlayerIsTold) {
    Start(R"("Resources": {"Resources": {"0": 40}})");
    EXPECT_FALSE(IsShown("SaveNotice._noticeText"));
    Stop();
    // The stream is a temporary and closes at the end of the statement, so the file is written
    // before the game opens it.
    std::ofstream(_folder.Path() + "/save.db") << "scribble";
    Start();
    EXPECT_EQ(Record().Resources.Money(), 40);
    EXPECT_THAT(TextOf("SaveNotice._noticeText"), testing::HasSubstr("backup"));
}

TEST_F(SavingTest, ASoundFileWithANonsenseRecordIsKeptAsideToo) {
    Start(R"("Resources": {"Resources": {"0": 40}})");
    for (const bool isBackupSpoiltToo : {false, true}) {
        Stop();
        {
            // The file stays a sound store, but the record in it breaks off halfway. The braces
            // close the store before the game opens the same folder. Keeping a backup copies the
            // broken record there too, so the second round has nothing to fall back on and begins
            // with no money.
            SaveStore store(_folder.Path());
            store.Stage(SaveSystem::FileName, "{\"Resour");
            store.Commit();
            if (isBackupSpoiltToo) {
                store.KeepBackup();
            }
        }
        Start();
        EXPECT_EQ(Record().Resources.Money(), isBackupSpoiltToo ? 0 : 40);
        EXPECT_TRUE(IsShown("SaveNotice._noticeText"));
    }
    EXPECT_TRUE(ReadFile(_folder.Path() + "/save.db.damaged-1"));
    EXPECT_TRUE(ReadFile(_folder.Path() + "/save.backup.db.damaged-1"));
}

TEST_F(SavingTest, NoSaveTouchesASceneThatIsReleasedOrStillBeingRestored) {
    Start();
    DescendShaft(10);
    _game->Quit();
    const size_t ropePoints = Stored().Ropes.GetSceneRope(SceneNames::Game).size();
    ASSERT_GT(ropePoints, 3u);
    Launch();
    // Stops as soon as the player exists, while the location is still being restored. A save made
    // now must not replace the stored rope with an unfinished one.
    while (!PlayerManager::Instance()) {
        _game->Tick();
    }
    SaveSystem::Save(false);
    EXPECT_EQ(Stored().Ropes.GetSceneRope(SceneNames::Game).size(), ropePoints);

    _game->Boot();
    events::LocationPanel::OnTransferButton.Raise(SceneNames::Game02);
    // Runs until the old location has let go of its player. The save that follows must keep the
    // record's new gems without asking a scene to prepare for it.
    while (PlayerManager::Instance()) {
        _game->Tick();
    }
    Heard preparations(events::SaveSystem::OnPrepareToSave);
    Record().Resources.AddCurrency(5, ResourceTypes::HardCurrency);
    SaveSystem::Save(false);
    _game->Boot();
    EXPECT_EQ(preparations.Times, 0);
    EXPECT_EQ(Record().Resources.HardCurrency(), 5);
}
