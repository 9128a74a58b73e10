#include "game/events/Tools.h"
#include "support/PlayTest.h"

namespace {

class PoweredToolsTest : public PlayTest {
protected:
    Heard _digs{events::TerrainDigRuntime::OnDig};
};

}  // namespace

// Taken up by touch, the drill runs by itself while it looks at ground, until its charge is gone.
TEST_F(PoweredToolsTest, TheDrillBitesUntilItsChargeRunsOut) {
    Start(R"("Shop": {"Drills": {"IsOpen": [true]}}, "DrillStamina": 0.02)");
    FaceGround();
    _game->Tap("ToolsInventoryUI._drillButton");
    _game->Wait(1.5);
    EXPECT_GT(_digs.Times, 1);
    EXPECT_LT(Record().DrillStamina, 0.02f);
    EXPECT_TRUE(IsShown("ActivateModeButton._button"));
    _game->Look({0, 2, 3});
    _game->Wait(0.2);
    const int lookingAway = _digs.Times;
    _game->Wait(1);
    EXPECT_EQ(_digs.Times, lookingAway);

    FaceGround();
    _game->Wait(4);
    EXPECT_EQ(Record().DrillStamina, 0);
    const int emptied = _digs.Times;
    _game->Wait(1);
    EXPECT_EQ(_digs.Times, emptied);
    const std::vector<std::string> sounds = SoundsPlayed();
    for (const char* sound : {"drill_run", "drill_bite_1"}) {
        EXPECT_THAT(sounds, testing::Contains(sound));
    }
}

TEST_F(PoweredToolsTest, TheDrillsSwitchStopsItAndTheShovelPutsItAway) {
    Start(R"("Shop": {"Drills": {"IsOpen": [true]}})");
    FaceGround();
    _game->Tap("ToolsInventoryUI._drillButton");
    _game->Tap("ActivateModeButton._button");
    _game->Wait(1);
    EXPECT_EQ(_digs.Times, 0);
    _game->Tap("ActivateModeButton._button");
    _game->Wait(1);
    EXPECT_GT(_digs.Times, 0);
    _game->Tap("ToolsInventoryUI._shovelButton");
    _game->Wait(0.3);
    const int putAway = _digs.Times;
    _game->Wait(1);
    EXPECT_EQ(_digs.Times, putAway);
    EXPECT_FALSE(IsShown("ActivateModeButton._button"));
}
