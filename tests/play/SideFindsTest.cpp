/*
 * Checks the extra finds that come with digging and with ads: gems, gift boxes after an
 * interstitial, the rewarded box on the lawn and the radar's box. Most tests raise dig and ad
 * events themselves instead of working a tool, let game time run past the delays, and then count
 * finds by item name in the generator's shared list. The ads need time to load after a start, so
 * the tests begin through the helper that waits for them. The radar test also walks up to its box
 * and collects it with the interaction button.
 */
#include <cmath>

#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/containers/CollectableGift.h"
#include "game/treasure/generators/SideGenerators.h"
#include "platform/desktop/DesktopMediation.h"
#include "publisher/ads/AdsService.h"
#include "support/PlayTest.h"

namespace {

using platform::DesktopMediation;

// Gives the tests short ways to reach the generators, to dig at chosen depths and to count what
// was buried.
class SideFindsTest : public PlayTest {
protected:
    // The instance is asked for on each call and not kept, so the helper still works after a test
    // starts the game again.
    static CollectablesGenerator& Generator() { return *CollectablesGenerator::Instance(); }
    template <class T>
    static T& Side() {
        // The side generators sit on the same owner as the main one. The result is dereferenced at
        // once, so T must be a generator that is present there.
        return *Generator().Owner().Find<T>();
    }

    void StartWithAds(const std::string& fields = "") {
        Start(fields);
        _game->Wait(DesktopMediation::LoadDelay * 4);
    }

    // How many of that find lie about, buried or not.
    static int CountOf(const std::string& key) {
        // Entries in the list can be empty references, so each is tested before its item is read.
        return static_cast<int>(std::count_if(
            Generator().Collectables().begin(), Generator().Collectables().end(),
            [&](const Ref<Collectable>& item) { return item && item->Item().Name == key; }));
    }

    // A dig into open air, well away from every earlier one.
    void DigAt(HandObjectsTypes tool, float depth) {
        // Columns repeat every 7 digs and rows every 3, so a place comes round again after 21
        // digs, by then 3 m lower. Dig number 8, counting from 0, lands at x -5.5 and z -3, one
        // metre below the depth asked for.
        const Vec3 point{-8 + 2.5f * static_cast<float>(_digs % 7),
                         -depth - static_cast<float>(_digs / 7), -8 + 2.5f * (_digs % 3)};
        ++_digs;
        events::TerrainDigRuntime::OnDig.Raise(tool, point + Axis::Up, point, 0.5f);
    }

    static Radar_CollectableGift& RadarGift() {
        std::vector<Radar_CollectableGift*> found;
        World::Get().Scene().FindBelow(found);
        // at(0) throws if the scene holds no such box, so a missing one fails the test at this
        // point.
        return *found.at(0);
    }

    // Counts across a whole test, restarts of the game included. GoogleTest builds a new fixture
    // for each test, so it begins at 0 again.
    int _digs = 0;
};

}  // namespace

TEST_F(SideFindsTest, GemsComeWithAChanceThatGrowsWithEveryDigAndFasterWithABlast) {
    StartWithAds();
    const GeneratorSettingsSO& rules = Assets::Settings<GeneratorSettingsSO>();
    const float step = rules.BaseChanceIncreaseHardCurrency;
    // Rounds up to the number of digs that brings the chance to 1. A step of 0.03, for instance,
    // would need 34.
    const int certain = static_cast<int>(std::ceil(1 / step));
    auto& gems = Side<HardCurrencyCollectablesGenerator>();
    DigAt(HandObjectsTypes::Shovel, rules.MinimalDepthToSpawnHardCurrency / 2);
    EXPECT_EQ(gems.Chance(), 0) << "not so near the turf";
    int found = 0;
    // Luck may end the loop early, so both outcomes are checked: the chance is dig times step
    // while nothing turns up, and drops back to 0 with the find.
    for (int dig = 1; dig <= certain && found == 0; ++dig) {
        DigAt(HandObjectsTypes::Shovel, 6);
        found = CountOf("gem_shard");
        EXPECT_NEAR(gems.Chance(), found > 0 ? 0 : step * static_cast<float>(dig), 1e-4f) << dig;
    }
    EXPECT_EQ(found, 1) << "certain once the chance has grown to 1";
    DigAt(HandObjectsTypes::Bomb, 6);
    // The chance was 0 before the bomb, so it now equals a single blast's increase, unless the
    // blast itself turned up a second gem and reset it.
    EXPECT_FLOAT_EQ(gems.Chance(),
                    CountOf("gem_shard") > 1 ? 0 : rules.ExplodeChanceIncreaseHardCurrency);
    const Ref<Collectable> gem = Generator().Collectables().back();
    ASSERT_TRUE(gem);
    EXPECT_LE(gem->Owner().Position().y, rules.MinimumOffsetFromGround);
}

TEST_F(SideFindsTest, AnInterstitialBuriesOneGiftBoxOfTheDepthsBandAMinuteLater) {
    StartWithAds();
    // So that no cooldown keeps the next interstitial away.
    publisher::AdsService::Instance()->SetTestModeActive(true);
    const auto boxes = [] {
        return CountOf("party_pinata") + CountOf("travel_case") + CountOf("grand_gift");
    };
    events::AdsSystem::OnShowInterstitial.Raise(InterstitialPlacementTypes::OnCollect);
    DigAt(HandObjectsTypes::Shovel, 25);
    EXPECT_EQ(boxes(), 0) << "not within the minute";
    _game->Wait(61);
    // The minute has passed, but this dig is too shallow. It must not use up the waiting box,
    // which the next deep dig still has to produce.
    DigAt(HandObjectsTypes::Shovel, 2);
    EXPECT_EQ(boxes(), 0) << "not so near the turf";
    DigAt(HandObjectsTypes::Shovel, 25);
    EXPECT_EQ(CountOf("travel_case"), 1) << "25 m lies in the third band";
    DigAt(HandObjectsTypes::Shovel, 35);
    EXPECT_EQ(boxes(), 1) << "one box an interstitial";

    struct Case {
        float Depth;
        const char* Key;
    };
    for (const Case band :
         {Case{35, "grand_gift"}, Case{400, "grand_gift"}, Case{4, "party_pinata"}}) {
        SCOPED_TRACE(band.Depth);
        // Counts are compared with the value before the case, because the first two cases share a
        // key and earlier boxes stay in the list. The 400 m case shows that the last band has no
        // lower end within that reach.
        const int before = CountOf(band.Key);
        events::AdsSystem::OnShowInterstitial.Raise(InterstitialPlacementTypes::OnCollect);
        _game->Wait(61);
        // A find that the same dig buried close by keeps the box for the next dig.
        for (int dig = 0; dig < 4 && CountOf(band.Key) == before; ++dig) {
            DigAt(HandObjectsTypes::Shovel, band.Depth);
        }
        EXPECT_EQ(CountOf(band.Key), before + 1);
    }
}

TEST_F(SideFindsTest, ARewardedGiftBoxStandsReadyOnTheLawnAndAnotherComesOnceOneIsOpened) {
    StartWithAds();
    auto& ground = Side<GroundGiftCollectablesGenerator>();
    // The delay varies, and 1.2 times its setting is taken as the longest, so waiting a second
    // more than that is enough for a box to appear.
    const float latest = Assets::Settings<SideGeneratorsSettings>().DelayToSpawnGroundGift * 1.2f;
    _game->Wait(latest + 1);
    Ref<const Collectable> gift = ground.GroundGift();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->Item().Name, "gift_box");
    EXPECT_TRUE(gift->IsReadyToCollect()) << "it needs no digging";
    EXPECT_LT(glm::distance(gift->Owner().Position(), YardPlan::Find("GroundGift").At), 1.5f);

    Heard rewarded{events::RV_CollectableGift::OnOpenRewardedGift};
    // The generator hands out a const reference, so the cast is needed to collect the box
    // directly, without walking up to it.
    const_cast<Collectable&>(*gift).Collect();
    _game->Wait(1.5);
    ASSERT_EQ(rewarded.Times, 1);
    EXPECT_EQ(ground.GroundGift(), nullptr);
    _game->Wait(latest + 1);
    ASSERT_NE(ground.GroundGift(), nullptr);
    // The new box must be a different object, not the opened one put back.
    EXPECT_NE(ground.GroundGift(), gift.Get());

    // Without a rewarded ad to be had, none is put out.
    Launch();
    _game->Set("ads", "none");
    _game->Boot();
    // Twice the longest delay leaves room for a box to appear, so an empty result comes from the
    // missing ad and not from a short wait.
    _game->Wait(2 * latest);
    EXPECT_EQ(Side<GroundGiftCollectablesGenerator>().GroundGift(), nullptr);
}

TEST_F(SideFindsTest, TheRadarGiftStandsInTheYardUntilTheRadarIsOwnedAndHoldsIt) {
    StartWithAds();
    Heard opened{events::Radar_CollectableGift::OnOpenRadarGiftBox};
    Heard gifts{events::CollectableGift::OnOpenGiftBox};
    Radar_CollectableGift& gift = RadarGift();
    EXPECT_TRUE(gift.IsActive());
    EXPECT_TRUE(gift.IsReadyToCollect());
    EXPECT_TRUE(gift.IsRadarGift());
    _game->Place(YardPlan::Find("RadarGiftBox").At + Vec3(0, 0, -1.6f));
    _game->Look(gift.Owner().Position());
    _game->Wait(0.4);
    EXPECT_EQ(CurrentInteraction(), InteractionTypes::Collect);
    _game->Tap("InteractionView");
    _game->Wait(2);
    // Opening this box raises its own event and the general gift event, once each.
    EXPECT_EQ(opened.Times, 1);
    EXPECT_EQ(gifts.Times, 1);
    EXPECT_EQ(CountOf("radar_pickup"), 1);
    EXPECT_FALSE(IsShown("RewardedButtonsGroup._extraGiftSpawn")) << "it offers no second gift";

    Start(R"("RadarIsOpen": true)");
    _game->Wait(1.5);
    // The box is looked up again because the earlier reference belongs to the previous start. It
    // is still found in the scene, but inactive and not collectable.
    EXPECT_FALSE(RadarGift().IsActive());
    EXPECT_FALSE(RadarGift().IsReadyToCollect());
}
