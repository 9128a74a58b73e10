/*
 * Checks how experience is earned, multiplied and turned into levels, and how skill points are
 * then spent. The tests write straight to the live record, raise the event of an action and look
 * at the record, the panels or, through Stored, the saved copy. Required experience, rewards and
 * the worth of actions are read from the settings assets, so the expectations follow those tables
 * instead of repeating their numbers.
 */
#include "engine/assets/Assets.h"
#include "game/catalogue/Boosts.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/progression/levels/LevelSettings.h"
#include "support/PlayTest.h"

namespace {

class LevelsTest : public PlayTest {
protected:
    static int Required(int level) {
        return Assets::Settings<PlayerLevelConfigSO>().GetRequiredExp(level);
    }
    static float Worth(PlayerActionTypes action) {
        return Assets::Settings<PlayerLevelActionListSO>().GetExpPerAction(action);
    }
};

}  // namespace

// Surplus experience carries over, the point is spent in the skills window, and only then is the
// level-up finished.
TEST_F(LevelsTest, ALevelUpIsOfferedClaimedAndFinishedBySpendingItsPoint) {
    Start();
    // Exactly one refill short of the first level plus 7, so the single event below crosses the
    // line. Claiming takes Required(0) away and must leave those 7.
    Record().PlayerLevel.Exp = Required(0) + 7 - Worth(PlayerActionTypes::RefillEnergy);
    events::StaminaStation::OnRestoreStamina.Raise();
    int finished = 0;
    const Subscription heard =
        events::PlayerLevelSystem::OnFinishLevelUpProccess.Subscribe([&] { ++finished; });
    const int money = Record().Resources.Money();
    _game->Tap("PlayerLevelPanel._levelUpButton");
    _game->Wait(0.5);
    _game->Tap("LevelUpWindow._claimButton");
    _game->Wait(0.5);
    EXPECT_EQ(Record().PlayerLevel.Level, 1);
    EXPECT_FLOAT_EQ(Record().PlayerLevel.Exp, 7);
    EXPECT_EQ(Record().Resources.Money(),
              money + Assets::Settings<PlayerLevelConfigSO>().GetReward(0).Amount);
    // The panel counts from one while the record counts from zero, so a stored level of 1 reads
    // "2".
    EXPECT_EQ(TextOf("PlayerLevelPanel._currentLevelText"), "2");
    EXPECT_FALSE(IsShown("PlayerLevelPanel._levelUpButton"));
    EXPECT_EQ(finished, 0);
    _game->Tap("SkillPanel._plusButton#2");
    _game->Tap("SkillsWindow._claimButton");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Stored().PlayerLevel.Skills[IndexOf(PlayerSkillTypes::Luck)], 1);
    EXPECT_EQ(Stored().PlayerLevel.SkillPoints, 0);
}

TEST_F(LevelsTest, BoostsMultiplyExperienceAndAPortalBombsBlastEarnsNoBombs) {
    Start();
    events::TaskSystem::OnRewardReceived.Raise({TaskRewardTypes::Experience, 1.5f});
    events::StaminaStation::OnRestoreStamina.Raise();
    EXPECT_FLOAT_EQ(Record().PlayerLevel.Exp, 1.5f * Worth(PlayerActionTypes::RefillEnergy));
    // Ends the boost, so that the blast below is measured at its plain worth and not at 1.5 times
    // it.
    events::TaskSystem::OnCompleteRewardTimer.Raise();
    Record().PlayerLevel.Exp = 0;
    events::Bomb::OnExplode.Raise({.OpensPortal = true}, {.ToolType = HandObjectsTypes::Bomb});
    EXPECT_FLOAT_EQ(Record().PlayerLevel.Exp, Worth(PlayerActionTypes::Dig));
}

// The day's extra level fills the bar, and never takes away what is held beyond it.
TEST_F(LevelsTest, TheDailyExtraLevelFillsTheBarAndKeepsASurplus) {
    Start();
    // One amount below the requirement and one above it: the first is raised to Required(0), the
    // second stays at Required(0) + 30.
    for (const float held : {10.0f, Required(0) + 30.0f}) {
        Record().PlayerLevel.Exp = held;
        events::DailyRewardSystem::OnAddExtraLevel.Raise();
        EXPECT_FLOAT_EQ(Record().PlayerLevel.Exp, std::max<float>(held, Required(0)));
        EXPECT_TRUE(IsShown("PlayerLevelPanel._levelUpButton"));
    }
    // At the highest level there is no bar to fill, so the extra level must add nothing.
    Record().PlayerLevel.Level = GlobalConstants::MaxPlayerLevel;
    Record().PlayerLevel.Exp = 0;
    events::DailyRewardSystem::OnAddExtraLevel.Raise();
    EXPECT_FLOAT_EQ(Record().PlayerLevel.Exp, 0);
}

// A skill at its table's last level takes no more points; the others still do.
TEST_F(LevelsTest, NoPointCanBePlacedPastASkillsLastLevel) {
    Start();
    // The table has one value per level, starting with level 0, so its last index is the highest
    // level: five values would give level 4.
    const int last = static_cast<int>(Assets::Named<PlayerSkillSO>("Strength").Values.size()) - 1;
    Record().PlayerLevel.SkillPoints = 2;
    Record().PlayerLevel.Skills[0] = last - 1;
    events::PlayerLevelSystem::OnAddSkillPoint.Raise();
    _game->Wait(0.5);
    _game->Tap("SkillPanel._plusButton#0");
    EXPECT_FALSE(IsShown("SkillPanel._plusButton#3"));
    // Raised directly, since Strength's own button is gone by now; the refusal must hold in the
    // handler too, and the second point stays free.
    events::SkillPanel::OnPlusButton.Raise(PlayerSkillTypes::Strength);
    EXPECT_EQ(TextOf("SkillsWindow._freePointsText"), "Free points: 1");
    // The number counts the buttons that show. With Strength's hidden, #0 is the second skill's
    // button, which is why the result is {last, 1, 0, 0} and why #3 was not found above.
    _game->Tap("SkillPanel._plusButton#0");
    _game->Tap("SkillsWindow._claimButton");
    EXPECT_EQ(Record().PlayerLevel.Skills, (std::array{last, 1, 0, 0}));
}
