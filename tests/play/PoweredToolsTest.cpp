/*
 * Runs the drill and the hoover by their on-screen buttons and counts the digs that follow. Both
 * tools work by themselves once switched on, so the tests mostly take a count, let time pass and
 * compare. The hoover tests take the tool up switched off, hang a find in the gaze, and switch it
 * on for the part under test. What was taken shows in the record, in the collect event and in
 * whether the find still exists.
 */
#include "game/events/Monetization.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/tools/hoover/HooversHandler.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "game/treasure/CollectablesGenerator.h"
#include "publisher/ads/AdsService.h"
#include "support/PlayTest.h"

namespace {

class PoweredToolsTest : public PlayTest {
protected:
    Heard _digs{events::TerrainDigRuntime::OnDig};
};

}  // namespace

// Taken up by touch, the drill runs by itself while it looks at ground, until its charge is gone.
TEST_F(PoweredToolsTest, TheDrillBitesUntilItsChargeRunsOut) {
    // The charge is set this low so that it runs out within the few seconds the test plays.
    Start(R"("Shop": {"Drills": {"IsOpen": [true]}}, "DrillStamina": 0.02)");
    FaceGround();
    _game->Tap("ToolsInventoryUI._drillButton");
    _game->Wait(1.5);
    EXPECT_GT(_digs.Times, 1);
    EXPECT_LT(Record().DrillStamina, 0.02f);
    EXPECT_TRUE(IsShown("ActivateModeButton._button"));
    _game->Look({0, 2, 3});
    _game->Wait(0.2);
    // Counted 0.2 seconds after the gaze has left the ground, so a bite already under way is not
    // taken for a new one.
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
    // No wait stands between the two taps: the drill starts by itself once taken up, and any pause
    // could let it bite before the switch stops it.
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

namespace {

class HooverTest : public PoweredToolsTest {
protected:
    // Throws when the kind is missing, so the test fails with a reason and callers always get a
    // valid reference.
    static const CollectableSO& Listed(CollectableTypes type) {
        for (const CollectableSO* item : Assets::Settings<CollectablesList>().Collectables) {
            if (item->Type == type) {
                return *item;
            }
        }
        throw std::logic_error("no find of that kind is listed");
    }

    // Taken up, looking at the ground, and switched off so that the ground stays as it is.
    void TakeUpTheHoover(const char* fields = R"("Shop": {"Hoovers": {"IsOpen": [true]}})") {
        Start(fields);
        FaceGround();
        _game->Tap("ToolsInventoryUI._hooverButton");
        _game->Tap("ActivateModeButton._button");
        _game->Wait(0.2);
    }

    // Freed and ready, hanging in the gaze between the eye and the ground.
    Collectable& InView(const CollectableSO& item) {
        // Call it after TakeUpTheHoover, which sets the gaze that the find is placed along. Both
        // the collider and the ready mark are set here because a fresh DefaultCollectable that is
        // not marked ready is refused by CanBlowUp.
        Collectable& find = CollectablesGenerator::Instance()->SpawnCollectable(item);
        const Object& eye = ThePlayer().Controller().CameraTransform();
        find.Owner().SetPosition(eye.Position() + eye.Forward() * 0.9f);
        find.EnableCollider();
        find.SetReadyToCollect();
        return find;
    }

    static int FlyingDirt() {
        std::vector<MeshRenderer*> renderers;
        World::Get().Scene().FindBelow(renderers);
        // Counts active pieces only, so one that has been switched off on arrival no longer counts
        // as flying.
        return static_cast<int>(std::count_if(renderers.begin(), renderers.end(), [](auto* mesh) {
            return mesh->Owner().Name == "HooverDirt" && mesh->Owner().IsActive();
        }));
    }
};

}  // namespace

TEST_F(HooverTest, EachBiteThrowsOnePieceOfDirtIntoTheMouth) {
    TakeUpTheHoover();
    const Heard bites{events::HooverAnimationHandler::OnHooverSignal};
    _game->Tap("ActivateModeButton._button");
    // Stops on the very tick of the first bite, when there is exactly one dig and one piece in the
    // air. A fixed wait could let a second bite in. The count of one also shows that nothing was
    // dug while the hoover was being taken up.
    while (bites.Times == 0) {
        _game->Tick();
    }
    EXPECT_EQ(_digs.Times, 1);
    EXPECT_EQ(FlyingDirt(), 1);
    EXPECT_LT(Record().HooverStamina, 1);
    _game->Tap("ActivateModeButton._button");
    // One flight into the mouth plus a small margin; the hoover is switched off first, so no new
    // piece sets out meanwhile.
    _game->Wait(Assets::Settings<HooverSettings>().BlowDuration + 0.1);
    EXPECT_EQ(FlyingDirt(), 0);
    const std::vector<std::string> sounds = SoundsPlayed();
    EXPECT_THAT(sounds, testing::Contains("hoover_run"));
    EXPECT_THAT(sounds, testing::Contains(testing::StartsWith("hoover_bite")));
}

// What it takes flies in; a battery charges the drill as a battery taken by hand does, and the
// radar's pick-up is left for the hand, which alone opens the radar.
TEST_F(HooverTest, ItSucksUpFreedFindsAndBatteriesButLeavesTheRadarAlone) {
    TakeUpTheHoover(R"("Shop": {"Hoovers": {"IsOpen": [true]}}, "DrillStamina": 0.5)");
    const Heard gulps{events::HooversHandler::OnHooverCollect};
    // An advertisement would switch the hoover off mid-stream.
    publisher::AdsService::Instance()->SetTestModeActive(true);
    const Heard adverts{events::AdsSystem::OnShowInterstitial};
    const std::tuple<CollectableTypes, bool> cases[] = {
        {CollectableTypes::DefaultCollectable, true},
        {CollectableTypes::Battery, true},
        {CollectableTypes::Radar, false},
    };
    for (const auto& [type, isTaken] : cases) {
        _game->Tap("ActivateModeButton._button");
        // The reference turns false once its object is destroyed. A find that is taken is first
        // switched off or gone after 0.1 seconds, and surely gone 0.6 seconds later; the radar's
        // pick-up stays active throughout.
        const Ref<Collectable> find = InView(Listed(type));
        _game->Wait(0.1);
        EXPECT_EQ(!find || !find->IsActive(), isTaken) << NameOf(type);
        _game->Wait(0.6);
        EXPECT_EQ(!find, isTaken) << NameOf(type);
        _game->Tap("ActivateModeButton._button");
        // Clears away the pick-up that was left, so it does not hang in the gaze of a later case.
        if (find) {
            find->Owner().Destroy();
        }
        _game->Wait(0.1);
    }
    EXPECT_EQ(gulps.Times, 2);
    EXPECT_EQ(adverts.Times, 0);
    EXPECT_FLOAT_EQ(Record().DrillStamina,
                    0.5f + Assets::Settings<StaminaSettingsSO>().BatteryRechargeValue);
    EXPECT_FALSE(Record().RadarIsOpen);
    // Two finds were sucked in but one is stored: the battery goes into the drill's charge, from
    // 0.5 up by the recharge value.
    EXPECT_EQ(Record().Resources.Collectables.size(), 1u);
}

TEST_F(HooverTest, WithTheBackpackFullItBitesOnButTakesNothing) {
    TakeUpTheHoover();
    // False announces a full backpack, so no finds have to be gathered to fill it.
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    _game->Tap("ActivateModeButton._button");
    const Ref<Collectable> find = InView(Listed(CollectableTypes::DefaultCollectable));
    _game->Wait(1);
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->IsActive());
    // Takes the find out of the line between the eye and the ground, so the hoover has bare ground
    // before it and must go on digging.
    find->Owner().Destroy();
    _game->Wait(1.5);
    EXPECT_GT(_digs.Times, 0);
}

TEST_F(HooverTest, OnlyAFindThatIsFreeAndMeantToBeTakenIsSuckedIn) {
    TakeUpTheHoover();
    using enum CollectableTypes;
    // Each case gives the kind, whether it is marked ready, and the answer expected. An ordinary
    // find needs the mark, trash is accepted without it, and the radar is refused even with it.
    const std::tuple<CollectableTypes, bool, bool> cases[] = {
        {DefaultCollectable, true, true},
        {DefaultCollectable, false, false},
        {Trash, false, true},
        {Battery, true, true},
        {Radar, true, false},
    };
    for (const auto& [type, isReady, canBeBlown] : cases) {
        Collectable& find = CollectablesGenerator::Instance()->SpawnCollectable(Listed(type));
        if (isReady) {
            find.SetReadyToCollect();
        }
        EXPECT_EQ(HooversHandler::CanBlowUp(find), canBeBlown) << NameOf(type) << isReady;
        // Once switched off, a find of any of these kinds is refused, so one already being taken
        // is not taken again.
        find.Deactivate();
        EXPECT_FALSE(HooversHandler::CanBlowUp(find));
        find.Owner().Destroy();
    }
}

// Choosing or buying a model in the shop must not leave the hands empty.
TEST_F(HooverTest, AChoiceInTheShopKeepsTheHooverInHand) {
    TakeUpTheHoover();
    events::ShopUpgradePanel::OnChoosenClick.Raise();
    _game->Wait(0.1);
    EXPECT_TRUE(World::Get().Scene().FindNamed("hoover_1")->IsActive());
    EXPECT_TRUE(World::Get().Scene().FindNamed("Hose")->IsActive());
}
