#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/dinosaur/DinosaurCollectablesGenerator.h"
#include "game/treasure/generators/SideGenerators.h"
#include "support/PlayTest.h"

namespace {

using enum HandObjectsTypes;

class TreasureTest : public PlayTest {
protected:
    static CollectablesGenerator& Generator() { return *CollectablesGenerator::Instance(); }
    static const CollectablesList& List() { return Assets::Settings<CollectablesList>(); }

    // Buried where nothing but air is left around it, as if the ground had just been cut away.
    Collectable& BuryInTheOpen(const CollectableSO& item = *List().Collectables[0]) {
        Collectable& find = Generator().SpawnCollectable(item);
        find.Owner().SetPosition(Cavity);
        return find;
    }

    static void DigAt(HandObjectsTypes tool, Vec3 point, float size = 1) {
        events::TerrainDigRuntime::OnDig.Raise(tool, point + Axis::Up, point, size);
    }

    // The eight chance counters each grow with every ordinary find that the generator decides on,
    // and a special find sets only its own back to 0: a find was ordinary when any of them grew.
    int OrdinaryFinds() {
        events::SaveSystem::OnPrepareToSave.Raise();
        const CollectablesSaveData& record = Record().Collectables;
        const std::array counters{record.ChestChanceCounter, record.GiftChanceCounter,
                                  record.TrashChanceCounter, record.PiggyChanceCounter,
                                  record.SafeChanceCounter,  record.ChestKeyChanceCounter,
                                  record.SodaChanceCounter,  record.PlantSeedChanceCounter};
        bool hasGrown = false;
        for (size_t kind = 0; kind < counters.size(); ++kind) {
            hasGrown = hasGrown || counters[kind] > _counters[kind];
        }
        _counters = counters;
        _ordinaryFinds += hasGrown ? 1 : 0;
        return _ordinaryFinds;
    }

    void OpenCavity() {
        Start();
        QuietSideFinds();
        _game->Carve(Cavity, 6);
        _game->Wait(0.1);
    }

    static inline const Vec3 Cavity{0, -20, 0};
    Heard _freed{events::Collectable::OnFreeCollectable};
    std::array<int, 8> _counters{};
    int _ordinaryFinds = 0;
};

// An offset of exactly that squared length, so that a distance can sit right on a threshold.
Vec3 OffsetOfSquaredLength(float square) {
    Vec3 offset{3, 0, std::sqrt(square - 9)};
    for (int step = 0; step < 16 && SquaredLength(offset) != square; ++step) {
        offset.z = std::nextafter(offset.z, SquaredLength(offset) < square ? square : 0.0f);
    }
    return offset;
}

}  // namespace

TEST_F(TreasureTest, ADigFreesAFindWithinItsReachAndABlastReachesFarther) {
    OpenCavity();
    const Vec3 onThreshold = OffsetOfSquaredLength(15);
    ASSERT_EQ(SquaredLength(onThreshold), 15.0f);
    const Vec3 beyond = onThreshold + Vec3(0, 0, 1e-5f);
    const std::tuple<HandObjectsTypes, float, Vec3, bool> cases[] = {
        {Shovel, 1, onThreshold, true},
        {Shovel, 1, beyond, false},
        {Drill, 1, Vec3(3, 0, 0), true},
        {Shovel, 1, Vec3(std::sqrt(29.0f), 0, 0), false},
        {Bomb, 4, Vec3(std::sqrt(29.0f), 0, 0), true},
        {Bomb, 0, Vec3(4, 0, 0), false},
    };
    for (const auto& [tool, size, offset, isFreed] : cases) {
        Collectable& find = BuryInTheOpen();
        const int freedBefore = _freed.Times;
        DigAt(tool, Cavity + offset, size);
        // A blast may bury a find of its own in the open, which would come free as well.
        for (const Ref<Collectable>& other : Generator().Collectables()) {
            if (other && other.Get() != &find) {
                other->Owner().Destroy();
            }
        }
        _game->Wait(0.5);
        EXPECT_EQ(_freed.Times - freedBefore, isFreed ? 1 : 0)
            << NameOf(tool) << " " << SquaredLength(offset);
        EXPECT_EQ(find.IsKinematic(), !isFreed);
        find.Owner().Destroy();
    }
}

TEST_F(TreasureTest, TwoDigsInQuickSuccessionFreeAFindOnceAndAReadyFindIsLeftAlone) {
    OpenCavity();
    Collectable& find = BuryInTheOpen();
    DigAt(Shovel, Cavity + Axis::Right);
    _game->Wait(0.1);
    DigAt(Shovel, Cavity - Axis::Right);
    _game->Wait(1);
    EXPECT_EQ(_freed.Times, 1);
    ASSERT_TRUE(find.IsReadyToCollect());
    DigAt(Shovel, find.Owner().Position() + Axis::Right);
    _game->Wait(1);
    EXPECT_EQ(_freed.Times, 1);
}

// Its own model hides the last crumbs around its middle, which a player could never aim at: a find
// with less than half of itself in the ground comes free.
TEST_F(TreasureTest, GroundLeftAroundAFindKeepsItBuriedUntilLessThanHalfOfItIsIn) {
    Start();
    QuietSideFinds();
    _game->Carve(Cavity, 3);
    const struct {
        float GroundFromMiddle;
        bool IsFreed;
    } cases[] = {{0, false}, {0.35f, false}, {0.65f, true}};
    for (const auto& [groundFromMiddle, isFreed] : cases) {
        Collectable& find = BuryInTheOpen();
        const float size = find.Item().Size;
        find.Owner().SetPosition(Cavity + Vec3(0, 0, 3 - groundFromMiddle * size));
        const int before = _freed.Times;
        DigAt(Shovel, Cavity);
        _game->Wait(1);
        EXPECT_EQ(_freed.Times - before, isFreed ? 1 : 0) << groundFromMiddle;
        EXPECT_EQ(find.Look().IsUnexcavated, !isFreed) << groundFromMiddle;
        find.Owner().Destroy();
        _game->Wait(0.1);
    }
}

// Straight below the eye no look can reach, so a find that rolls there is sent on ahead.
TEST_F(TreasureTest, AFindThatRollsUnderfootIsNudgedAheadWhereItCanBeTaken) {
    OpenCavity();
    const Vec3 floor = Cavity + Vec3(0, -5.9f, 0);
    _game->Place(floor);
    _game->Wait(1);
    Collectable& find = BuryInTheOpen();
    find.Owner().SetPosition(Feet() + Vec3(0.05f, 0.3f, 0));
    find.EnablePhysic(true);
    _game->Wait(1.5);
    const Vec3 ahead = find.Owner().Position() - Feet();
    EXPECT_GT(glm::length(Flat(ahead)), 0.42f);
    EXPECT_GT(glm::dot(Flat(ahead), ThePlayer().Owner().Forward()), 0);
    const Heard taken{events::Collectable::OnCollect};
    _game->Look(find.Owner().Position());
    _game->Wait(0.3);
    _game->Tap("InteractionView");
    _game->Wait(0.5);
    EXPECT_EQ(taken.Times, 1);
}

// Just come free, a find tumbles for a moment: the button offers to take it only once a tap can.
TEST_F(TreasureTest, AFindIsOfferedOnlyOnceATapCanTakeIt) {
    OpenCavity();
    _game->Place(Cavity + Vec3(0, -5.9f, -2));
    _game->Wait(1);
    Collectable& find = BuryInTheOpen();
    find.Owner().SetPosition(Feet() + Vec3(0, 0.2f, 1.2f));
    _game->Look(find.Owner().Position());
    find.EnablePhysic(false);
    _game->Wait(0.2);
    ASSERT_FALSE(find.IsReadyToCollect());
    EXPECT_THAT(TextOf("InteractionView"),
                testing::Not(testing::HasSubstr(Localize("Interaction_Collect"))));
    _game->Wait(0.6);
    _game->Look(find.Owner().Position());
    _game->Wait(0.3);
    EXPECT_THAT(TextOf("InteractionView"), testing::HasSubstr(Localize("Interaction_Collect")));
}

// Digs far apart, so that the spacing of finds never stands in the way.
TEST_F(TreasureTest, FindsComeAsOftenAndAsRareAsTheRulesSay) {
    _options.App.Engine.Seed = 11;
    Start();
    QuietSideFinds();
    const GeneratorSettingsSO& rules = Assets::Settings<GeneratorSettingsSO>();
    const int lowest = rules.MinimumDigToSpawn;
    const int highest = rules.MaximumDigToSpawn;
    // Brush size, the counted digs that one dig makes, and the depth.
    const std::tuple<float, int, float> cases[] = {{1, 1, 5}, {1.2f, 2, 5}, {1, 1, 400}};
    for (const auto& [size, counted, depth] : cases) {
        SCOPED_TRACE(testing::Message() << size << " at " << depth);
        // The chance that the k-th dig since the last find brings the next one.
        double expectedGap = 0;
        double notYet = 1;
        for (int dig = 1; dig * counted <= highest + counted; ++dig) {
            const double chance = std::clamp(
                static_cast<double>(dig * counted - lowest) / (highest - lowest), 0.0, 1.0);
            expectedGap += dig * notYet * chance;
            notYet *= 1 - chance;
        }
        std::vector<int> gaps;
        // Finds of lower rarity since the last of each rarity.
        std::array<int, 4> since{};
        std::array<int, 4> fewest{1000, 1000, 1000, 1000};
        std::array<int, 4> count{};
        double lowerBeforeRare = 0;
        int digs = 0;
        int finds = OrdinaryFinds();
        // The digs of the case before count towards the first find, so its gap is not measured.
        bool isFirstFind = true;
        // A special find leaves the count of digs as it was, so a gap with one in it is longer.
        bool hadSpecialFind = false;
        for (int dig = 0; dig < 3500; ++dig) {
            const size_t before = Generator().Collectables().size();
            DigAt(Shovel, {static_cast<float>(dig % 50) * 3 - 75, -depth, 40.0f * dig}, size);
            ++digs;
            if (OrdinaryFinds() == finds) {
                if (Generator().Collectables().size() > before) {
                    hadSpecialFind = true;
                    Generator().Collectables().back()->Owner().Destroy();
                    _game->Tick();
                }
                continue;
            }
            ++finds;
            if (!std::exchange(isFirstFind, false) && !std::exchange(hadSpecialFind, false)) {
                gaps.push_back(digs);
            }
            digs = 0;
            // A find whose every candidate was among the latest is no find: it counts as lower.
            const bool isMade = Generator().Collectables().size() > before;
            const Ref<Collectable> made = isMade ? Generator().Collectables().back() : nullptr;
            // The radar's pick-up waits in the yard, never in the ground.
            EXPECT_TRUE(!made || made->Item().Type != CollectableTypes::Radar);
            const int rarity = made ? IndexOf(made->Item().Rarity) : -1;
            for (int higher = 1; higher < 4; ++higher) {
                since[higher] += rarity < higher ? 1 : 0;
            }
            if (rarity > 0) {
                if (count[rarity]++ > 0) {
                    fewest[rarity] = std::min(fewest[rarity], since[rarity]);
                    lowerBeforeRare += rarity == 1 ? since[rarity] : 0;
                }
                since[rarity] = 0;
            }
            if (made) {
                made->Owner().Destroy();
            }
            _game->Tick();
        }
        ASSERT_GT(gaps.size(), 150u);
        EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()),
                  (lowest + 1 + counted - 1) / counted);
        EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), (highest + counted - 1) / counted);
        const double mean = std::accumulate(gaps.begin(), gaps.end(), 0.0) / gaps.size();
        EXPECT_NEAR(mean, expectedGap, expectedGap * 0.08);
        // Each rare draw that misses makes the next likelier, once enough have missed.
        const int minimum = rules.GetMinimumAmountForRarityOnDepth(CollectableRarity::Rare, depth);
        const double step = rules.GetExtraChanceForRarityOnDepth(CollectableRarity::Rare, depth);
        double expectedMisses = 0;
        double missed = 1;
        for (int draw = 1; missed > 1e-9; ++draw) {
            const double chance = std::min(1.0, step * std::max(0, draw - minimum));
            expectedMisses += (draw - 1) * missed * chance;
            missed *= 1 - chance;
        }
        ASSERT_GT(count[1], 10);
        EXPECT_NEAR(lowerBeforeRare / (count[1] - 1), expectedMisses, expectedMisses * 0.2);
        for (const CollectableRarity rarity :
             {CollectableRarity::Rare, CollectableRarity::Epic, CollectableRarity::Legendary}) {
            const int index = IndexOf(rarity);
            EXPECT_GT(count[index], 0) << NameOf(rarity);
            if (count[index] > 1) {
                EXPECT_GE(fewest[index], rules.GetMinimumAmountForRarityOnDepth(rarity, depth))
                    << NameOf(rarity);
            }
        }
    }
}

namespace {

std::string StoredFind(Vec3 at, int number, bool isReady) {
    return fmt::format(R"({{"Pos": {{"x": {}, "y": {}, "z": {}}}, "Number": {}, "IsActive": true,
                           "IsReadyToCollect": {}}})",
                       at.x, at.y, at.z, number, isReady);
}

std::string StoredFinds(const std::vector<std::string>& finds) {
    return fmt::format(R"("Location": {{"PositionX": 1, "PositionZ": -8}},
                          "Collectables": {{"LocationCollectables": {{"0": [{}]}}}})",
                       fmt::join(finds, ", "));
}

}  // namespace

TEST_F(TreasureTest, StoredFindsComeBackAsTheyWereAndUnknownNumbersArePassedOver) {
    const Vec3 buried{2, -6, 2};
    const Vec3 near{1, 0.3f, -6};
    const Vec3 far{1, 0.3f, 18};
    Start(StoredFinds({StoredFind(buried, 1, false), StoredFind(near, 2, true),
                       StoredFind({3, -6, 3}, 9999, false), StoredFind(far, 3, true),
                       StoredFind({4, -6, 4}, -1, false)}));
    _game->Wait(1);
    const auto& finds = Generator().Collectables();
    ASSERT_EQ(finds.size(), 3u);
    const std::tuple<const CollectableSO*, Vec3, bool, bool> expected[] = {
        {List().Collectables[1], buried, false, true},
        {List().Collectables[2], near, true, false},
        {List().Collectables[3], far, true, true},
    };
    for (size_t i = 0; i < finds.size(); ++i) {
        const auto& [item, at, isReady, isFrozen] = expected[i];
        EXPECT_EQ(&finds[i]->Item(), item);
        EXPECT_EQ(finds[i]->IsReadyToCollect(), isReady);
        EXPECT_EQ(finds[i]->IsKinematic(), isFrozen);
        EXPECT_THAT(finds[i]->Owner().Position(), IsNear(at, isFrozen ? 0.01f : 1.0f));
    }
    SaveSystem::Save(false);
    EXPECT_EQ(Stored().Collectables.LocationCollectables[SceneNames::Game].size(), 3u);
}

TEST_F(TreasureTest, OnlyTheLatestHundredStoredFindsComeBack) {
    std::vector<std::string> finds;
    for (int i = 0; i < 120; ++i) {
        finds.push_back(StoredFind({i % 10 - 5.0f, -3.0f - i / 10, 0}, i % 8, false));
    }
    Start(StoredFinds(finds));
    _game->Wait(1);
    ASSERT_EQ(Generator().Collectables().size(), 100u);
    EXPECT_EQ(Generator().Collectables().front()->Owner().Position().y, -5.0f);
    SaveSystem::Save(false);
    EXPECT_EQ(Stored().Collectables.LocationCollectables[SceneNames::Game].size(), 100u);
}

TEST_F(TreasureTest, AFindChimesByItsRarityAsItComesFreeAndAsItIsTaken) {
    OpenCavity();
    const std::pair<CollectableRarity, std::vector<std::string>> cases[] = {
        {CollectableRarity::Default, {"collect"}},
        {CollectableRarity::Rare, {"find_chime_rare", "collect_rare"}},
        {CollectableRarity::Legendary, {"find_chime_legendary", "collect_legendary"}},
    };
    for (const auto& [rarity, chimes] : cases) {
        const auto& items = List().Collectables;
        const auto item = std::find_if(items.begin(), items.end(),
                                       [&](const auto* found) { return found->Rarity == rarity; });
        ASSERT_NE(item, items.end());
        Collectable& find = BuryInTheOpen(**item);
        SoundsPlayed();
        DigAt(Shovel, Cavity + Axis::Right);
        _game->Wait(1);
        find.Collect();
        _game->Wait(0.5);
        EXPECT_THAT(SoundsPlayed(), testing::IsSupersetOf(chimes)) << NameOf(rarity);
    }
}

TEST_F(TreasureTest, AFinishedDrinkThrowsItsCanOutReadyToBeTaken) {
    Start();
    _game->Place({3, 0, 3});
    Object& hand = World::Get().Scene().AddChild("", {3, 1.5f, 3});
    events::Soda::OnSpawnEmptyCan.Raise(*List().Collectables[0], hand);
    ASSERT_EQ(Generator().Collectables().size(), 1u);
    const Collectable& can = *Generator().Collectables().back();
    EXPECT_TRUE(can.IsReadyToCollect());
    EXPECT_FALSE(can.IsKinematic());
    _game->Wait(1);
    EXPECT_LT(can.Owner().Position().y, 1);
}
