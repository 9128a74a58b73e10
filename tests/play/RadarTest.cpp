/*
 * Checks when the radar scans and what it then shows. Scanning is read from the camera's
 * see-through reach, which is zero at rest, while the record holds whether the radar is owned,
 * switched on and charged. The last test draws frames and looks for the colour of a buried find.
 */
#include "engine/render/Camera.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

class RadarTest : public PlayTest {
protected:
    static float Reach() {
        return World::Get().Scene().FindNamed("MainCamera")->Find<Camera>()->SeeThroughReach;
    }

    // The model is the first child of the rig; this child is what gets switched on and off.
    static Object& Model() { return *World::Get().Scene().FindNamed("RadarRig")->Children()[0]; }

    static Collectable& PickUp() {
        for (const CollectableSO* item : Assets::Settings<CollectablesList>().Collectables) {
            if (item->Type == CollectableTypes::Radar) {
                return CollectablesGenerator::Instance()->SpawnCollectable(*item);
            }
        }
        throw std::logic_error("the radar's pick-up is not listed");
    }
};

}  // namespace

TEST_F(RadarTest, TakingItsPickUpPutsTheRadarOnTheHandSwitchedOnFullAndScanning) {
    // Starts partly charged, so that the full charge after the pick-up can only come from taking
    // it.
    Start(R"("RadarStamina": 0.3)");
    EXPECT_FALSE(Model().IsActive());
    EXPECT_EQ(Reach(), 0);
    Collectable& pickUp = PickUp();
    _game->Wait(1.1);
    pickUp.Collect();
    _game->Wait(0.3);
    EXPECT_TRUE(Record().RadarIsOpen);
    EXPECT_TRUE(Record().RadarIsActive);
    EXPECT_EQ(Record().RadarStamina, 1);
    EXPECT_TRUE(Model().IsActive());
    EXPECT_GT(Reach(), 0);
    EXPECT_TRUE(IsShown("RadarModeButton._button"));
}

// It rests whenever it cannot scan: switched off, whatever is in hand, or out of charge.
TEST_F(RadarTest, ItScansOnlyWhileSwitchedOnAndCharged) {
    Start(R"("RadarIsOpen": true, "RadarIsActive": true, "Shop": {"Drills": {"IsOpen": [true]}})");
    const float reach = Reach();
    EXPECT_GT(reach, 0);
    _game->Tap("ToolsInventoryUI._drillButton");
    _game->Tap("RadarModeButton._button");
    _game->Wait(0.3);
    EXPECT_EQ(Reach(), 0);
    EXPECT_FALSE(Record().RadarIsActive);
    _game->Tap("RadarModeButton._button");
    _game->Wait(0.3);
    EXPECT_EQ(Reach(), reach);
    EXPECT_TRUE(Record().RadarIsActive);

    // Emptied by hand, in the record and by the event, to spare the wait for it to drain. The
    // battery event is named for the drill, yet after it and a tap the radar scans again.
    Record().RadarStamina = 0;
    events::StaminaHandler::OnChangeRadarStaminaStatus.Raise(false);
    EXPECT_EQ(Reach(), 0);
    events::BatteryCollectable::OnCollectDrillBattery.Raise();
    _game->Tap("RadarModeButton._button");
    EXPECT_EQ(Reach(), reach);
}

// A buried find shows through the ground in the colour of its rarity, near enough and while the
// radar scans.
TEST_F(RadarTest, ABuriedFindIsSeenThroughTheGroundWithinTheRadarsReach) {
    _options.App.Engine.Pixels = {480, 270};
    Start(R"("RadarIsOpen": true, "RadarIsActive": true)");
    _game->Place({0, 0, -3});
    _game->Look({0, -0.5f, 0});
    const auto& items = Assets::Settings<CollectablesList>().Collectables;
    const auto golden = std::find_if(items.begin(), items.end(), [](const CollectableSO* item) {
        return item->Rarity == CollectableRarity::Legendary;
    });
    Collectable& find = CollectablesGenerator::Instance()->SpawnCollectable(**golden);
    find.Owner().SetLocalScale(Vec3(4));
    // Moves the find, ticks once so the scene takes the new place, and counts golden pixels down
    // the middle column. With 270 rows it looks at 67 to 201, and at least four must match.
    const auto glows = [&](Vec3 at) {
        find.Owner().SetPosition(at);
        _game->Tick();
        const Picture frame = _game->Draw().Frame;
        int golden = 0;
        // Above the tool bar.
        for (int y = frame.Size.y / 4; y < frame.Size.y * 3 / 4; ++y) {
            const Vec3 pixel = frame.At(frame.Size.x / 2, y);
            golden += pixel.r > 200 && pixel.g > 140 && pixel.b < 120;
        }
        return golden > 3;
    };
    EXPECT_TRUE(glows({0, -1, 0}));
    // Straight on along the same line of sight, past the reach.
    const Vec3 eye = ThePlayer().Points().CameraPoint->Position();
    // Must be worked out while the radar still scans, since Reach() is zero afterwards. The point
    // lies 1 beyond the reach in the same direction, so the find would appear at the same spot on
    // the screen and distance alone hides it.
    EXPECT_FALSE(glows(eye + glm::normalize(Vec3(0, -1, 0) - eye) * (Reach() + 1)));
    _game->Tap("RadarModeButton._button");
    EXPECT_FALSE(glows({0, -1, 0}));
}
