/*
 * Follows chests and their keys from the ground to the zone, where chests stand in numbered
 * places, and on to the finds they give when opened. Chests are dug up, dropped or written into
 * the record, then faced and tapped. The outcome is read from the record's cells, the zone's
 * chests and the events heard; a cell and a chest with the same number belong to the same place. A
 * chest opens with the key of its own rarity, and one of the first rarity without a key opens for
 * a watched ad, which needs time to load first.
 */
#include <fmt/format.h>

#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/chests/ChestHolder.h"
#include "platform/desktop/DesktopMediation.h"
#include "support/PlayTest.h"

namespace {

using platform::DesktopMediation;

// The order is that of the rarities, here and in the keys below: the index is also the chest's
// rarity and its entry in the record's Keys.
constexpr const char* ChestKeys[] = {"oak_chest", "sapphire_chest", "amethyst_chest"};
constexpr const char* KeyKeys[] = {"iron_key", "sapphire_key", "amethyst_key"};

class ChestsTest : public PlayTest {
protected:
    static CollectablesGenerator& Generator() { return *CollectablesGenerator::Instance(); }
    static ChestHolder& Zone() { return *ChestHolder::Instance(); }
    static const ChestsSaveData::Row& Cells() {
        return Record().Chests.GetChestsData(static_cast<int>(SceneNames::Game));
    }

    // A record whose zone holds chests of these rarities, from the first place on.
    static std::string ZoneOf(const std::vector<int>& rarities, const std::string& keys) {
        std::string cells;
        // Every place is written, the free ones too: {1, 0} gives a chest of rarity 1, one of
        // rarity 0, and then free cells of type 0. The keys are put in as they come, so they must
        // be a JSON list such as "[0, 1, 0]".
        for (int place = 0; place < GlobalConstants::ChestMaxCount; ++place) {
            const bool isTaken = place < static_cast<int>(rarities.size());
            cells += fmt::format(R"({}{{"IsFree": {}, "Type": {}}})", place > 0 ? ", " : "",
                                 isTaken ? "false" : "true", isTaken ? rarities[place] : 0);
        }
        return fmt::format(R"("Chests": {{"ChestCells": {{"0": [{}]}}, "Keys": {}}})", cells, keys);
    }

    void StartWithAds(const std::string& fields = "") {
        Start(fields);
        // Gives the ads time to load, so that one can be shown when a test asks for it.
        _game->Wait(DesktopMediation::LoadDelay * 4);
    }

    // Buried in a cut-away hollow, freed by a dig beside it, and taken in hand.
    void DigUpAndTake(const std::string& key) {
        _game->Carve(Cavity, 4);
        // Near enough for it to keep falling once it is free.
        _game->Place(Cavity + Vec3(0, -3.5f, -2));
        _game->Wait(0.1);
        Collectable& find = Generator().SpawnCollectable(Assets::Named<CollectableSO>(key));
        find.Owner().SetPosition(Cavity);
        events::TerrainDigRuntime::OnDig.Raise(HandObjectsTypes::Shovel, Cavity + Axis::Up,
                                               Cavity + Axis::Right, 1);
        _game->Wait(2);
        // A failed assertion here leaves just this helper, and the test goes on after the call.
        // The key in the message tells which find it was.
        ASSERT_TRUE(find.IsReadyToCollect()) << key;
        ASSERT_TRUE(find.CanBeCollected()) << key;
        find.Collect();
        _game->Wait(0.5);
    }

    // In front of the chest at that place, looking at it.
    void FaceChest(int place) {
        // There must be a chest at that place, since its position is used at once.
        const Vec3 at = Zone().ChestAt(place)->Owner().Position();
        _game->Place(at + Vec3(-2, 0, 0));
        _game->Look(at + Vec3(0, 0.3f, 0));
        _game->Wait(0.4);
    }

    // The finds lying about, ready to be taken.
    static int LooseFinds() {
        return static_cast<int>(
            std::count_if(Generator().Collectables().begin(), Generator().Collectables().end(),
                          [](const Ref<Collectable>& item) {
                              // A find that has been taken may leave an empty reference in the
                              // list, so that is checked before anything is asked of it.
                              return item && item->IsActive() && item->IsReadyToCollect();
                          }));
    }

    static void TakeEverything() {
        // Goes over a copy, because collecting a find may change the generator's own list during
        // the loop.
        for (const Ref<Collectable>& item : std::vector(Generator().Collectables())) {
            if (item && item->IsActive() && item->IsReadyToCollect()) {
                item->Collect();
            }
        }
    }

    // Adds up unlike things, because a chest may pay in money, gems or finds. The sum has no
    // meaning of its own; it is there to be compared with an earlier one.
    static int Worth() {
        return Record().Resources.Money() + Record().Resources.HardCurrency() +
               Record().Resources.Collectables.size();
    }

    // Off the rope's way down.
    static inline const Vec3 Cavity{4, -20, -4};
    Heard _completed{events::Chest::OnCompleteOpenChest};
    Heard _noKey{events::Chest::OnDontHaveKey};
};

}  // namespace

TEST_F(ChestsTest, AChestOfEachRarityIsDugUpStandsInTheZoneAndOpensWithItsKeyPaidOnce) {
    StartWithAds(R"("GetOutTutorialCompleted": true)");
    Heard chests{events::ChestCollectable::OnCollectChest};
    Heard carried{events::Collectable::OnCollect};
    for (int rarity = 0; rarity < GlobalConstants::ChestTypesCount; ++rarity) {
        SCOPED_TRACE(ChestKeys[rarity]);
        DigUpAndTake(KeyKeys[rarity]);
        _game->Wait(0.3);
        EXPECT_EQ(TextOf(fmt::format("ChestKeysPanel._keysAmount#{}", rarity)), "1")
            << "the panel of keys comes up with the new count";
        DigUpAndTake(ChestKeys[rarity]);
        EXPECT_EQ(Record().Chests.Keys[rarity], 1);
        // The chests take the places in turn from the first, so the place and the rarity are the
        // same number throughout this test.
        ASSERT_FALSE(Cells()[rarity].IsFree);
        EXPECT_EQ(IndexOf(Cells()[rarity].Type), rarity);
        ASSERT_NE(Zone().ChestAt(rarity), nullptr);
        EXPECT_EQ(IndexOf(Zone().ChestAt(rarity)->RarityType()), rarity);
    }
    EXPECT_EQ(chests.Times, 3);
    EXPECT_EQ(carried.Times, 0) << "neither a chest nor a key goes into the backpack";
    EXPECT_TRUE(Record().Resources.Collectables.empty());

    for (int place = 0; place < GlobalConstants::ChestTypesCount; ++place) {
        SCOPED_TRACE(place);
        const int worth = Worth();
        FaceChest(place);
        EXPECT_EQ(CurrentInteraction(), InteractionTypes::OpenChest);
        _game->Tap("InteractionView");
        _game->Wait(0.1);
        _game->Tap("InteractionView");
        EXPECT_TRUE(Cells()[place].IsFree) << "the place is freed as the opening starts";
        // Two taps and one key: the count has to stop at 0 and not go below it.
        EXPECT_EQ(Record().Chests.Keys[place], 0);
        _game->Wait(4);
        EXPECT_EQ(_completed.Times, place + 1) << "a second tap opens nothing more";
        EXPECT_GT(LooseFinds(), 0);
        TakeEverything();
        _game->Wait(1);
        EXPECT_GT(Worth(), worth);
        EXPECT_EQ(Zone().ChestAt(place), nullptr) << "the opened chest has gone";
    }
    EXPECT_EQ(Record().Analytics.OpenChests, 3);
    SaveSystem::Save(false);
    const int worth = Worth();
    // The game comes back from the record just saved. An opened chest that was still in it would
    // stand in the zone again, and a reward paid once more would change the worth.
    Restart();
    _game->Wait(1);
    EXPECT_EQ(Worth(), worth);
    EXPECT_EQ(Record().Chests.ChestAmount(SceneNames::Game), 0);
    EXPECT_EQ(Record().Chests.Keys, (std::array{0, 0, 0}));
    for (int place = 0; place < GlobalConstants::ChestMaxCount; ++place) {
        EXPECT_EQ(Zone().ChestAt(place), nullptr);
    }
    EXPECT_EQ(_completed.Times, 3);
}

TEST_F(ChestsTest, AChestIsLeftLyingWhileTheZoneIsFullAndTakesAFreedPlaceAtOnce) {
    // Eight chests leave no place free. The one key is of rarity 0, so it fits the chest at the
    // first place, which is opened later.
    StartWithAds(ZoneOf({0, 0, 1, 1, 2, 2, 0, 1}, "[1, 0, 0]"));
    const Vec3 ahead{-3, 0, -1.5f};
    _game->Place({-3, 0, -3});
    _game->Drop("oak_chest", ahead + Vec3(0, 0.3f, 0));
    Ref<Collectable> chest = Generator().Collectables().back();
    _game->Wait(1.5);
    _game->Look(chest->Owner().Position());
    _game->Wait(0.4);
    EXPECT_EQ(CurrentInteraction(), InteractionTypes::Empty);
    EXPECT_THAT(TextOf("ControlUI._cursorText"), testing::HasSubstr("full"));
    // Called directly, past the interaction that was not offered: both ways of collecting have to
    // refuse by themselves while the zone is full.
    chest->Collect();
    chest->BlowCollect();
    _game->Wait(1);
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->IsActive()) << "it is still there to be taken later";
    EXPECT_EQ(Record().Chests.ChestAmount(SceneNames::Game), 8);

    FaceChest(0);
    _game->Tap("InteractionView");
    _game->Wait(5);
    ASSERT_EQ(_completed.Times, 1);
    EXPECT_EQ(Zone().ChestAt(0), nullptr);
    _game->Place({-3, 0, -3});
    _game->Look(chest->Owner().Position());
    _game->Wait(0.4);
    _game->Tap("InteractionView");
    _game->Wait(1);
    // The reference goes empty once the chest is taken. The count is 8 again, seven that stayed
    // and this one in the freed place.
    EXPECT_FALSE(chest);
    EXPECT_EQ(Record().Chests.ChestAmount(SceneNames::Game), 8);
    ASSERT_NE(Zone().ChestAt(0), nullptr) << "the freed place takes it without a reload";
    EXPECT_FALSE(Zone().ChestAt(0)->IsOpen());
}

TEST_F(ChestsTest, WithoutItsKeyARareChestStaysShutAndADefaultOneOpensOnlyForAWatchedAd) {
    // The rare chest comes first and the default one second, with no key for either.
    StartWithAds(ZoneOf({1, 0}, "[0, 0, 0]"));
    Heard keys{events::ChestsSaveData::OnUpdateKeysCount};
    FaceChest(0);
    _game->Tap("InteractionView");
    _game->Wait(0.5);
    EXPECT_EQ(_noKey.Times, 1);
    EXPECT_TRUE(IsShown("ChestKeysPanel._keysAmount#1"));
    // An opening with a key is over within these four seconds in the first test, so a chest that
    // had begun to open would show it.
    _game->Wait(4);
    EXPECT_FALSE(Zone().ChestAt(0)->IsOpen());
    EXPECT_FALSE(Cells()[0].IsFree);

    FaceChest(1);
    // Neither ending is an ad watched to its end, so the chest must stay shut after both.
    for (const char* ending : {"none", "skip"}) {
        SCOPED_TRACE(ending);
        _game->Set("ads", ending);
        _game->Wait(DesktopMediation::LoadDelay * 2);
        FaceChest(1);
        _game->Tap("InteractionView");
        _game->Wait(DesktopMediation::RewardedLength + 2);
        EXPECT_FALSE(Zone().ChestAt(1)->IsOpen());
    }
    _game->Set("ads", "watch");
    _game->Wait(DesktopMediation::LoadDelay * 2);
    FaceChest(1);
    _game->Tap("InteractionView");
    // Longer than the waits above, because the opening itself follows the ad.
    _game->Wait(DesktopMediation::RewardedLength + 5);
    EXPECT_EQ(_completed.Times, 1);
    EXPECT_EQ(_noKey.Times, 1) << "a default chest asks for an ad, not for a key";
    EXPECT_EQ(Record().Chests.Keys, (std::array{0, 0, 0}));
    EXPECT_EQ(keys.Times, 1) << "the unused key still shows the keys";
    EXPECT_TRUE(Cells()[1].IsFree);
}

TEST_F(ChestsTest, AChestWithNothingInItOpensAndClosesEmpty) {
    const ChestRewardListSO nothing;
    for (const bool hasSet : {false, true}) {
        SCOPED_TRACE(hasSet ? "an entry of none" : "no set at all");
        StartWithAds(ZoneOf({1}, "[0, 1, 0]"));
        // The entry names a find but asks for none of it. It lives until the end of the round,
        // past the opening, so the pointer given to the chest stays good.
        const ChestRewardSO none{{{&Assets::Named<CollectableSO>("coin_pile"), 0}}};
        const ChestRewardSO* set =
            hasSet ? &none : nothing.GetRandomChestReward(CollectableRarity::Rare);
        // Takes the place of the reward the chest had from the start, while its rarity and place
        // stay as the record has them.
        Zone().ChestAt(0)->Initialize(set, CollectableRarity::Rare, 0, SceneNames::Game);
        const int before = static_cast<int>(Generator().Collectables().size());
        FaceChest(0);
        _game->Tap("InteractionView");
        _game->Wait(3);
        EXPECT_EQ(_completed.Times, 1);
        EXPECT_EQ(static_cast<int>(Generator().Collectables().size()), before);
        // The key is spent even though the chest gave nothing.
        EXPECT_EQ(Record().Chests.Keys[1], 0);
        // The counter lives through both rounds, so it is set back for the next one to expect 1
        // again.
        _completed.Times = 0;
    }
}
