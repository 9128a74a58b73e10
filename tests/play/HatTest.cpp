/*
 * Checks how the lamp of the miner's hat follows depth, its switch and the hat that is worn. The
 * strength worked out by the handler is told apart from the light in the scene, as the switch puts
 * out only the latter.
 */
#include "game/events/Player.h"
#include "game/events/Stations.h"
#include "game/tools/hat/HatsHandler.h"
#include "support/PlayTest.h"

namespace {

class HatTest : public PlayTest {
protected:
    static HatsHandler& Hat() {
        return *World::Get().Scene().FindNamed("Hat")->Find<HatsHandler>();
    }
    static bool IsLampLit() {
        // Looks through the live lights themselves, so a lamp that is switched off counts as dark
        // whatever strength the handler reports.
        for (const PointLight* light : PointLight::Live()) {
            if (light->Owner().Name == "Lamp" && light->Intensity > 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

// The lamp glows from 2 m down, and is at its full strength from 10 m; its switch is kept.
TEST_F(HatTest, TheLampLightsUpWithDepthWhileItIsSwitchedOn) {
    Start(R"("Shop": {"Hats": {"IsOpen": [true], "ChoosenModel": 0}})");
    const float full = Assets::Settings<HatSettings>().Lamps[0].Intensity;
    EXPECT_EQ(Hat().Intensity(), 0);
    DescendShaft(12);
    EXPECT_FLOAT_EQ(Hat().Intensity(), full);
    EXPECT_TRUE(IsLampLit());
    _game->Tap("HatLightModeButton._button");
    EXPECT_FALSE(IsLampLit());
    EXPECT_FALSE(Record().MinerHatLightActive);
    EXPECT_FLOAT_EQ(Hat().Intensity(), full);
    _game->Wait(11);
    Restart();
    DescendShaft(12);
    EXPECT_FALSE(Record().MinerHatLightActive);
    EXPECT_FALSE(IsLampLit());
    EXPECT_TRUE(IsShown("HatLightModeButton._button"));
}

TEST_F(HatTest, HalfWayDownTheLampIsHalfLitAndWithoutAHatNothingIs) {
    Start(R"("Shop": {"Hats": {"IsOpen": [true, true], "ChoosenModel": 1}})");
    // Halfway between 2 and 10 is 6: (6 - 2) / (10 - 2) = 0.5. Raising the event gives the depth
    // without a shaft.
    events::FirstPersonCharacter::OnUpdatePlayerPositionY.Raise(-6);
    EXPECT_FLOAT_EQ(Hat().Intensity(), Assets::Settings<HatSettings>().Lamps[1].Intensity / 2);
    // No hat is chosen. The record is changed first, so the event that follows finds the new
    // choice; at 12 down a worn lamp would be at full strength.
    Record().Shop.Hats.ChoosenModel = -1;
    events::ShopUpgradePanel::OnChoosenClick.Raise();
    events::FirstPersonCharacter::OnUpdatePlayerPositionY.Raise(-12);
    EXPECT_EQ(Hat().Intensity(), 0);
    EXPECT_FALSE(IsLampLit());
}
