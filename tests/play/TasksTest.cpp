/*
 * Follows the daily tasks from the draw to the reward: which events count for a kind, which kinds
 * may be drawn, and how a claim and its boost move the state on. A test either makes one task
 * active with SetActive or starts from a record written by TasksRecord. In such a record the day
 * and the state belong together, because the load decides from them and from the tasks done
 * whether to go on, offer the claim or draw again.
 */
#include <functional>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/catalogue/GoodData.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/progression/tasks/TaskInitializer.h"
#include "game/tools/throwables/Lamp.h"
#include "game/tools/throwables/ThrowablesSettings.h"
#include "game/treasure/Collectable.h"
#include "support/PlayTest.h"

namespace {

class TasksTest : public PlayTest {
protected:
    // Makes a task of the kind the active one, far from its target.
    static TaskData& SetActive(TaskTypes type, float counter = 0) {
        // The other tasks are marked complete so that just the first is left to work on. The
        // target of 1000 lies above the amounts the tests add, so the task does not finish and
        // hand over to another. The returned reference points into the record and must not be used
        // after a restart.
        TasksSaveData& tasks = Record().Tasks;
        for (TaskData& task : tasks.Tasks) {
            task.IsComplete = true;
        }
        tasks.Tasks[0] = {.Type = type, .Counter = counter, .Target = 1000};
        tasks.State = TaskSystemStates::ActiveTasks;
        // The record was changed behind the system's back, so it has to be told which task is now
        // active.
        events::TaskSystem::OnSetTask.Raise(tasks.Tasks[0]);
        return tasks.Tasks[0];
    }

    // A record whose set was drawn at `lastDay`, in `state`, with `done` of the five complete.
    static std::string TasksRecord(const char* lastDay, TaskSystemStates state, int done,
                                   int rewardSeconds = 900) {
        // The first `done` tasks are complete and the rest are open. For `done` = 2 the flags read
        // true, true, false, false, false. Doubled braces in the formats come out as single ones.
        std::string tasks;
        for (int i = 0; i < GlobalConstants::TaskAmount; ++i) {
            tasks += fmt::format(R"({}{{"Type": 0, "Counter": 0, "Target": 50, "IsComplete": {}}})",
                                 i ? "," : "", i < done ? "true" : "false");
        }
        return fmt::format(
            R"("Tasks": {{"State": {}, "LastDay": "{}", "Tasks": [{}], "LastDayTaskTypes": [0],
                "Reward": {{"Type": 0, "Value": 1.5, "RewardTimer": {}}}}})",
            static_cast<int>(state), lastDay, tasks, rewardSeconds);
    }
};

GoodData GoodOf(ShopCategories category) {
    GoodData good;
    good.Category = category;
    return good;
}

}  // namespace

// Each kind hears its own event and no other's; bombs and the rig dig, but only hand tools count.
TEST_F(TasksTest, EachKindIsCountedByItsOwnEvent) {
    Start();
    // The events for a find and for a lamp pass a live component, so one object carries both for
    // the whole test.
    Object& thing = World::Get().Scene().AddChild("Thing");
    auto& find = thing.Attach<Collectable>(*Assets::All<CollectableSO>().front());
    auto& lamp = thing.Attach<Lamp>(0, Assets::Settings<ThrowablesSettings>().Lamps[0]);
    using enum TaskTypes;
    // Amount is what the counter must hold after the events of all the rows, not just its own. A
    // depth of 10 counts as 11.5 because shown metres are 1.15 times the world's. Sales add up
    // over both ways of selling: 3 + 2 items, and 120 + 80 in price.
    const struct {
        TaskTypes Type;
        std::function<void()> Raise;
        float Amount;
    } kinds[] = {
        {DigCount,
         [] {
             // The event is raised once for every tool there is, yet only three of them may count.
             for (const HandObjectsTypes tool : EnumValues<HandObjectsTypes>()) {
                 events::TerrainDigRuntime::OnDig.Raise(tool, Vec3(0), Vec3(0), 1);
             }
         },
         3},
        {DiveMeters, [] { events::FirstPersonCharacter::OnUpdatePlayerPositionY.Raise(-10); },
         11.5f},
        {DrinkSoda, [] { events::Soda::OnUseSoda.Raise({}); }, 1},
        {SellItemsCount,
         [] {
             events::SellProductObject::OnSellAmount.Raise(3);
             events::SellProductsWindow::OnSellAllAmount.Raise(2);
         },
         5},
        {SellItemsPrice,
         [] {
             events::SellProductObject::OnSell.Raise(120);
             events::SellProductsWindow::OnSellAll.Raise(80);
         },
         200},
        {CollectItems, [&find] { events::Collectable::OnCollect.Raise(find); }, 1},
        {SpendAllEnergy,
         [] {
             // The first call says that there is energy again and must not count. Only the second,
             // when it runs out, does.
             events::StaminaHandler::OnChangeStaminaStatus.Raise(true);
             events::StaminaHandler::OnChangeStaminaStatus.Raise(false);
         },
         1},
        {SpendAllDrillEnergy,
         [] { events::StaminaHandler::OnChangeDrillStaminaStatus.Raise(false); }, 1},
        {SpendAllHooverEnergy,
         [] { events::StaminaHandler::OnChangeHooverStaminaStatus.Raise(false); }, 1},
        {ExplodeBomb,
         [] { events::Bomb::OnExplode.Raise({}, {.ToolType = HandObjectsTypes::Bomb}); }, 1},
        {UsePortal, [] { events::PortalTeleport::OnUsePortalTeleport.Raise(PortalTypes::Ground); },
         1},
        {ThrowLamp, [&lamp] { events::Lamp::OnThrowLamp.Raise(lamp); }, 1},
        {UseScanBomb, [] { events::ScanBomb::OnScanSignal.Raise(Vec3(0), 1, 1, false); }, 1},
        {PlaceBone, [] { events::DinosaurStation::OnPlaceBone.Raise(); }, 1},
        {WatchCollectionAlbum,
         [] { events::CollectionAlbumStation::OnEnterCollectionAlbumStation.Raise(); }, 1},
        {UpgradeShovel, [] { events::Shop::OnUpgrade.Raise(GoodOf(ShopCategories::Shovels), {}); },
         1},
        {UpgradeDrill, [] { events::Shop::OnUpgrade.Raise(GoodOf(ShopCategories::Drills), {}); },
         1},
        {UpgradeHoover, [] { events::Shop::OnUpgrade.Raise(GoodOf(ShopCategories::Hoovers), {}); },
         1},
        {UpgradeBackpack,
         [] {
             // Both upgrades are raised and the count must be 1, so the rope is not taken for a
             // backpack.
             events::Shop::OnUpgrade.Raise(GoodOf(ShopCategories::Backpacks), {});
             events::Shop::OnUpgrade.Raise(GoodOf(ShopCategories::Ropes), {});
         },
         1},
        {OpenChest, [] { events::Chest::OnCompleteOpenChest.Raise(CollectableRarity::Default, 0); },
         1},
        {FullBackpack, [] { events::BackpackHandler::OnChangeBackpackStatus.Raise(false); }, 1},
        {GainNewLevel, [] { events::PlayerLevelSystem::OnFinishLevelUpProccess.Raise(); }, 1},
    };
    // A kind added to the enum without a row here stops the test at this line.
    ASSERT_EQ(std::size(kinds), EnumCount<TaskTypes>);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(NameOf(kind.Type));
        // Each dive starts at the turf, whatever the dives of the other kinds reached.
        Record().Analytics.MaxPlayerDepth = 0;
        const TaskData& task = SetActive(kind.Type);
        // Raising the events of all the kinds shows a task that listens to too much: its counter
        // would end above its amount.
        for (const auto& any : kinds) {
            any.Raise();
        }
        EXPECT_FLOAT_EQ(task.Counter, kind.Amount);
    }
}

TEST_F(TasksTest, ASetHasFiveDifferentKindsThatThePlayerCanFinishAndNoneOfYesterdays) {
    Start(TasksRecord("2026-01-14T10:00:00", TaskSystemStates::ActiveTasks, 0));
    for (int day = 0; day < 6; ++day) {
        // A copy, taken before the draw, because the draw replaces the kinds kept in the record.
        const std::vector<TaskTypes> yesterday = Record().Tasks.LastDayTaskTypes;
        // Draws a set six times in a row, each from the record the last draw left, so every round
        // has a new yesterday to avoid.
        events::TaskSystem::OnNeedToInitializeTasks.Raise(Record());
        std::set<TaskTypes> drawn;
        for (const TaskData& task : Record().Tasks.Tasks) {
            SCOPED_TRACE(NameOf(task.Type));
            EXPECT_TRUE(
                TaskInitializer::CanThisTaskBeGenerated(Record(), task.Type, SceneNames::Game));
            EXPECT_THAT(yesterday, testing::Not(testing::Contains(task.Type)));
            EXPECT_FALSE(task.IsComplete);
            EXPECT_GE(task.Target, 1);
            drawn.insert(task.Type);
        }
        // The set holds a kind once, so a kind drawn twice would leave it smaller than five.
        EXPECT_EQ(drawn.size(), 5u);
    }
    // What nothing in the game counts yet is never drawn, nor what the record rules out.
    using enum TaskTypes;
    for (const TaskTypes never : {PlaceBone, WatchCollectionAlbum, OpenChest, SpendAllHooverEnergy,
                                  SpendAllDrillEnergy, UpgradeDrill}) {
        EXPECT_FALSE(TaskInitializer::CanThisTaskBeGenerated(Record(), never, SceneNames::Game))
            << NameOf(never);
    }
    // Laying bones once one waits and the album once it has been shown.
    Record().DinosaurBoneTutorialCompleted = true;
    Record().AlbumStationTutorialCompleted = true;
    // The album needs only its flag, but laying bones needs its flag and a bone that has been
    // found.
    Record().Dinosaurs.FoundBone(SceneNames::Game, 0);
    for (const TaskTypes offered : {PlaceBone, WatchCollectionAlbum}) {
        EXPECT_TRUE(TaskInitializer::CanThisTaskBeGenerated(Record(), offered, SceneNames::Game))
            << NameOf(offered);
    }
    // A chest is to be opened once one stands in the zone and there is a key.
    Record().Chests.AddChest(CollectableRarity::Rare, SceneNames::Game);
    // The chest alone is not enough. A key of the Default rarity then makes the task possible,
    // although the chest is Rare.
    EXPECT_FALSE(TaskInitializer::CanThisTaskBeGenerated(Record(), OpenChest, SceneNames::Game));
    Record().Chests.AddKey(CollectableRarity::Default, 1);
    EXPECT_TRUE(TaskInitializer::CanThisTaskBeGenerated(Record(), OpenChest, SceneNames::Game));
    // From this level on, gaining another is no longer offered.
    Record().PlayerLevel.Level = 21;
    EXPECT_FALSE(TaskInitializer::CanThisTaskBeGenerated(Record(), GainNewLevel, SceneNames::Game));
}

// A save within the pause after the fifth task, then a restart, still offers the claim, and the
// day is counted once.
TEST_F(TasksTest, FiveDoneAtALoadOfferTheClaimAndCountTheDayOnce) {
    // The record has all five done but its state still says that tasks are active, so the load
    // itself has to move on to the claim.
    Start(TasksRecord("2026-01-15T10:00:00", TaskSystemStates::ActiveTasks, 5));
    EXPECT_TRUE(IsShown("TaskPanel._claimButton"));
    EXPECT_EQ(Record().Tasks.State, TaskSystemStates::WaitForClaimReward);
    Restart();
    EXPECT_TRUE(IsShown("TaskPanel._claimButton"));
    EXPECT_EQ(Record().Analytics.CompleteAllDayTasks, 1);
}

TEST_F(TasksTest, AReloadLeavesADivesProgressAsItWas) {
    Start(R"("Analytics": {"MaxPlayerDepth": 40}, )" +
          TasksRecord("2026-01-15T10:00:00", TaskSystemStates::ActiveTasks, 0));
    TaskData& dive = SetActive(TaskTypes::DiveMeters);
    // Gives the dive time to take its start from the depth reached earlier.
    _game->Wait(0.5);
    // At the turf, 40 m above the deepest point: 46 shown metres short.
    EXPECT_NEAR(dive.Counter, -46, 0.1f);
    // Sets progress that cannot come from standing on the turf. If the load began the dive anew,
    // the counter would be back at -46 (40 * 1.15 below zero) and not at 5.
    dive.Counter = 5;
    SaveSystem::Save(false);
    Restart();
    _game->Wait(0.5);
    // Read through Record() again, as `dive` belongs to the game before the restart.
    EXPECT_NEAR(Record().Tasks.Tasks[0].Counter, 5, 0.01f);
    EXPECT_EQ(TextOf("TaskPanel._counter"), "5.0 m/1000.0 m");
}

// Claimed after midnight, the boost runs; its end is announced, and the new day's set shows.
TEST_F(TasksTest, AClaimAfterMidnightRunsItsBoostAndItsEndIsAnnounced) {
    // The clock is set before the start, one minute short of midnight, on the same day as the
    // record. The shift below carries it into the next day with the claim still open.
    _options.App.Engine.Now = *DateTime::Parse("2026-01-15T23:59:00");
    Start(TasksRecord("2026-01-15T10:00:00", TaskSystemStates::WaitForClaimReward, 5, 4));
    int ends = 0;
    // Counts the calls instead of noting one, so that an end announced twice would show.
    const Subscription heard = events::TaskSystem::OnCompleteRewardTimer.Subscribe([&] { ++ends; });
    Calendar::Get().Shift(120);
    _game->Tap("TaskPanel._claimButton");
    _game->Wait(0.5);
    _game->Set("ads", "none");
    _game->Tap("TaskRewardWindow._claimButton");
    EXPECT_EQ(Record().Tasks.State, TaskSystemStates::IsRewardActive);
    EXPECT_TRUE(IsShown("TaskPanel._rewardTimerText"));
    // The record gives the boost 4 seconds, so it runs out within this wait.
    _game->Wait(5);
    EXPECT_EQ(ends, 1);
    // The state goes back to active tasks by itself, without another load.
    EXPECT_EQ(Record().Tasks.State, TaskSystemStates::ActiveTasks);
    EXPECT_TRUE(IsShown("TaskPanel._activeTaskText"));
}

TEST_F(TasksTest, OneVisitToAStationHidesThePanelUntilItsExit) {
    Start();
    // Without this check, a panel that never showed would pass the next one.
    ASSERT_TRUE(IsShown("TaskPanel._activeTaskText"));
    EnterShop();
    EXPECT_FALSE(IsShown("TaskPanel._activeTaskText"));
    LeaveShop();
    EXPECT_TRUE(IsShown("TaskPanel._activeTaskText"));
}
