#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "game/events/Tools.h"
#include "game/progression/daily/DailyRewardSettings.h"
#include "support/PlayTest.h"

namespace {

class DailyRewardsTest : public PlayTest {
protected:
    void StartOnDay(int day) {
        _options.App.Engine.Now = DateTime::Parse("2026-01-15T09:00:00")->AddDays(day);
        if (day == 0) {
            Start();
        } else {
            Restart();
        }
        _game->Set("ads", "none");
    }

    void Claim() {
        _game->Tap("ControlUI._dailyRewardButton");
        _game->Wait(0.5);
        _game->Tap("DailyRewardWindow._claimButton");
        _game->Wait(0.5);
    }

    static const DailyRewardConfigSO& Days() { return Assets::Settings<DailyRewardConfigSO>(); }

    // What one dig of the shovel takes of the energy.
    static float CostOfDig() {
        Record().Stamina = 0.5f;
        events::TerrainDigRuntime::OnDig.Raise(HandObjectsTypes::Shovel, Vec3(0), Vec3(0), 1);
        return 0.5f - Record().Stamina;
    }
};

}  // namespace

// Days go by on the calendar, three are skipped, and each day's reward is claimed once; a set
// of tasks is drawn each day, and the extra level of day ten leads to a skill that saves energy.
TEST_F(DailyRewardsTest, OverElevenDaysEachRewardIsClaimedOnceAndASkillTakesEffect) {
    int claimed = 0;
    for (const int day : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(day);
        StartOnDay(day);
        EXPECT_EQ(Record().Tasks.LastDay.DayNumber(), Calendar::Now().DayNumber());
        const int money = Record().Resources.Money();
        const DailyReward reward = Days().GetReward(claimed);
        Claim();
        ++claimed;
        EXPECT_EQ(Stored().DailyReward.ActiveDayNumber, claimed);
        if (reward.Type == DailyRewardTypes::SoftCurrency) {
            EXPECT_EQ(Record().Resources.Money(), money + reward.Count);
        }
        EXPECT_FALSE(IsShown("ControlUI._dailyRewardButton"));
        Restart();
        EXPECT_FALSE(IsShown("ControlUI._dailyRewardButton"));
    }
    EXPECT_EQ(Record().Shop.Ropes.ChoosenModel, Days().GetReward(6).Model);
    EXPECT_EQ(Record().Chests.GetKeyCount(CollectableRarity::Default), 1);

    _game->Set("ads", "none");
    ASSERT_EQ(Days().GetReward(claimed - 1).Type, DailyRewardTypes::LevelUp);
    _game->Tap("PlayerLevelPanel._levelUpButton");
    _game->Wait(0.5);
    _game->Tap("LevelUpWindow._claimButton");
    _game->Wait(0.5);
    const float before = CostOfDig();
    _game->Tap("SkillPanel._plusButton#1");
    _game->Tap("SkillsWindow._claimButton");
    EXPECT_EQ(Stored().PlayerLevel.Level, 1);
    EXPECT_LT(CostOfDig(), before);
}

// A calendar has an end; its last cells stay hidden, and nothing is due past it.
TEST_F(DailyRewardsTest, PastTheLastDayNothingIsDue) {
    Start();
    const int last = static_cast<int>(Days().Rewards.size());
    Record().DailyReward.ActiveDayNumber = last - 1;
    Record().DailyReward.LastDay = *DateTime::Parse("2026-01-10T09:00:00");
    SaveSystem::Save(false);
    Restart();
    Claim();
    EXPECT_EQ(Record().DailyReward.ActiveDayNumber, last);
    _options.App.Engine.Now = DateTime::Parse("2026-01-20T09:00:00").value();
    Restart();
    EXPECT_FALSE(IsShown("ControlUI._dailyRewardButton"));
}

TEST_F(DailyRewardsTest, AShorterCalendarShowsOnlyItsDays) {
    const TemporaryFolder folder;
    const std::string assets = folder.Path() + "/assets";
    std::filesystem::copy(Assets::DefaultFolder(), assets,
                          std::filesystem::copy_options::recursive);
    std::ofstream(assets + "/tuning/daily_rewards.json")
        << R"({"Rewards": [{"Type": "SoftCurrency", "Count": 5}, {"Type": "Coupon"}, {"Type": "LevelUp"}]})";
    _options.App.Engine.AssetsFolder = assets;
    Start();
    _game->Tap("ControlUI._dailyRewardButton");
    _game->Wait(0.5);
    int cells = 0;
    for (const ui::Widget& widget : ui::VisibleWidgets()) {
        cells += widget.Name.starts_with("DailyRewardCell._button");
    }
    EXPECT_EQ(cells, 3);
    ExpectTidyLayout();
}

// A station's window has the screen to itself: the gift's button steps aside, and is back after.
TEST_F(DailyRewardsTest, TheGiftsButtonStepsAsideWhileAStationIsOpen) {
    StartOnDay(0);
    ASSERT_TRUE(IsShown("ControlUI._dailyRewardButton"));
    EnterShop();
    EXPECT_FALSE(IsShown("ControlUI._dailyRewardButton"));
    LeaveShop();
    EXPECT_TRUE(IsShown("ControlUI._dailyRewardButton"));
}
