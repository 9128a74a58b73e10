/*
 * Checks how a dig picks a find: by rarity, by depth, by which special kinds are allowed, and by
 * what was found lately or belongs to another location. Most of the tests share one fixture, whose
 * list holds pointers into its own items, so a test changes an item in place and the list sees it
 * at the next call. The plain tests build single items, colours or settings and read the answers
 * straight from them. The last test leaves the fixture aside and counts the finds that come with
 * the game's assets.
 */
#include <map>

#include "engine/assets/Assets.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/catalogue/CollectablesList.h"
#include "game/treasure/GeneratorSettingsSO.h"
#include "support/EngineTest.h"

namespace {

using enum CollectableRarity;

CollectableSO Find(std::string key, CollectableRarity rarity, float depth,
                   CollectableTypes type = CollectableTypes::DefaultCollectable) {
    CollectableSO item;
    item.Name = std::move(key);
    item.Rarity = rarity;
    item.RequiredDepth = depth;
    item.Type = type;
    return item;
}

// A small list of rare finds, with a cycle of 100 m.
class CollectablesListTest : public EngineTest {
protected:
    // The list keeps addresses of elements of _items, so that vector must not grow, shrink or be
    // reassigned afterwards. Items go in by order, which makes an item's number in the list equal
    // to its index in _items; the tests on numbers rely on that.
    CollectablesListTest() {
        _list.MaxRareDepth = 100;
        for (const CollectableSO& item : _items) {
            _list.Collectables.push_back(&item);
        }
    }

    // The order matters: the first three are the only Rare ones and are taken as a range by the
    // test on weights, while index 3 is the only Default one, so any draw of that rarity must
    // return it or nothing.
    std::vector<CollectableSO> _items{Find("shallow", Rare, 0), Find("middle", Rare, 50),
                                      Find("deep", Rare, 100), Find("plain", Default, 10)};
    CollectablesList _list;
};

class ShippedFindsTest : public EngineTest {};

}  // namespace

TEST(CollectableSO, OnlyWhatMustBeCarriedNeedsTheBackpack) {
    const auto with = [](CollectableTypes type, bool autoSell, float weight) {
        CollectableSO item;
        item.Type = type;
        item.AutoSell = autoSell;
        item.Weight = weight;
        return item;
    };
    // The first case is the base: a weighty, unsold, ordinary find needs the backpack. Each of the
    // last three changes one thing (sold at once, a chest, no weight), and each alone is enough to
    // do without it.
    const std::pair<CollectableSO, bool> cases[] = {
        {with(CollectableTypes::DefaultCollectable, false, 1), true},
        {with(CollectableTypes::SignWithText, false, 1), true},
        {with(CollectableTypes::HouseTrash, false, 1), true},
        {with(CollectableTypes::DefaultCollectable, true, 1), false},
        {with(CollectableTypes::Chest, false, 1), false},
        {with(CollectableTypes::DefaultCollectable, false, 0), false},
    };
    for (const auto& [item, needs] : cases) {
        EXPECT_EQ(item.NeedBackPack(), needs) << NameOf(item.Type) << " " << item.Weight;
        EXPECT_EQ(item.DontNeedBackPack(), !needs);
    }
}

// Half of 255 is 127.5, which is cut to 127 and so written 7F; rounding up would give 80. A rarity
// with no entry gets opaque white and the name "Default" instead of failing.
TEST(CollectableRarityColorsSO, ColoursAreWrittenTruncatedAndAMissingRarityIsWhite) {
    CollectableRarityColorsSO colors{{{.Rarity = Rare, .Color = {1, 0.5f, 0, 1}}}};
    EXPECT_EQ(colors.GetHEXColor(Rare), "FF7F00FF");
    EXPECT_EQ(colors.GetHEXColor(Epic), "FFFFFFFF");
    EXPECT_EQ(colors.GetLocalizedName(Epic), "Default");
}

// At 500 a Rare value lies midway between its two ends: 5 is halfway from 8 to 2, and 0.06 halfway
// from 0.02 to 0.1. A depth of -500 gives the same as 500, so the sign of the depth plays no part,
// and 3000 shows the deep end being held.
TEST(GeneratorSettingsSO, RarityValuesMoveFromTheSurfaceToTheDeepEnd) {
    const GeneratorSettingsSO settings;
    const std::tuple<CollectableRarity, float, int, float> cases[] = {
        {Rare, 0, 8, 0.02f},      {Rare, 500, 5, 0.06f}, {Rare, -500, 5, 0.06f},
        {Rare, 3000, 2, 0.1f},    {Epic, 0, 10, 0.01f},  {Legendary, 1000, 7, 0.05f},
        {Default, 500, 2, 0.02f},
    };
    for (const auto& [rarity, depth, minimum, extra] : cases) {
        EXPECT_EQ(settings.GetMinimumAmountForRarityOnDepth(rarity, depth), minimum) << depth;
        EXPECT_NEAR(settings.GetExtraChanceForRarityOnDepth(rarity, depth), extra, 1e-6f) << depth;
    }
}

// A depth of 250 is two full cycles of 100 and 50 more, so it counts as 50. "middle" lies right
// there and gets half of the weight; "shallow" and "deep" are both 50 away and share the rest
// equally. The weights come back in the order of the finds passed in and add up to 1.
TEST_F(CollectablesListTest, TheWeightsFollowTheDepthRoundItsCycle) {
    const std::vector<const CollectableSO*> rares(_list.Collectables.begin(),
                                                  _list.Collectables.begin() + 3);
    const std::vector<float> weights = _list.CalculateChances(Rare, rares, 250);
    EXPECT_THAT(weights, testing::Pointwise(testing::FloatNear(1e-6f),
                                            std::vector<float>{0.25f, 0.5f, 0.25f}));
}

TEST_F(CollectablesListTest, ASignABatteryOrTheRadarIsDrawnOnlyWhenTheDigAllowsIt) {
    using enum CollectableTypes;
    for (const CollectableTypes type : {SignWithText, Battery, Radar}) {
        // The change reaches the list through its stored pointer. As this is the only Default
        // item, a barred kind leaves no candidate at all, and the draw must give null and not fall
        // back on another rarity.
        _items[3].Type = type;
        for (const bool isAllowed : {false, true}) {
            // The three flags stand for sign, battery and radar in that order, and only the one
            // that matches the type is ever raised. A mix-up of two flags would therefore show as
            // a null where the item is expected.
            const CollectableSO* found = _list.GetCollectableWithRarityAndDepth(
                Default, {}, isAllowed && type == SignWithText, isAllowed && type == Battery,
                isAllowed && type == Radar, 10, SceneNames::Game);
            EXPECT_EQ(found, isAllowed ? &_items[3] : nullptr) << NameOf(type) << isAllowed;
        }
    }
}

TEST_F(CollectablesListTest, ARecentOrForeignFindIsNoCandidateAndWithNoneThereIsNothing) {
    // A unique find belongs to its Scene alone, so from here on "middle" can be drawn in Game02
    // and not in Game. With "deep" named as recent, "shallow" is the one candidate left in Game.
    _items[1].IsUnique = true;
    _items[1].Scene = SceneNames::Game02;
    // The choice among candidates goes by weights, so a single right answer could be luck;
    // repeating the draw gives a wrongly admitted find many chances to appear.
    for (int draw = 0; draw < 50; ++draw) {
        const CollectableSO* found = _list.GetCollectableWithRarityAndDepth(
            Rare, {"deep"}, false, false, false, 0, SceneNames::Game);
        EXPECT_EQ(found, &_items[0]);
    }
    EXPECT_EQ(_list.GetCollectableWithRarityAndDepth(Rare, {"deep", "shallow"}, false, false, false,
                                                     0, SceneNames::Game),
              nullptr);
    // The same recent finds as before, but in the unique find's own location: now "middle" is a
    // candidate, and it is drawn at depth 0 although it asks for 50.
    EXPECT_EQ(_list.GetCollectableWithRarityAndDepth(Rare, {"deep", "shallow"}, false, false, false,
                                                     0, SceneNames::Game02),
              &_items[1]);
    EXPECT_EQ(_list.GetCollectableWithRarityAndDepth(Legendary, {}, false, false, false, 0,
                                                     SceneNames::Game),
              nullptr);
}

TEST(CollectablesList, TheAlbumListsWhatIsFoundOrGrownButNotContainersToolsOrWhatIsBought) {
    using enum CollectableTypes;
    // The table states what is listed, while the function under test answers the opposite
    // question, hence the negation in the check below.
    const std::pair<CollectableTypes, bool> kinds[] = {{DefaultCollectable, true},
                                                       {Soda, true},
                                                       {PlantSeed, true},
                                                       {Plant, true},
                                                       {HardCurrency, true},
                                                       {Chest, false},
                                                       {Key, false},
                                                       {GiftBox, false},
                                                       {Safe, false},
                                                       {Bone, false},
                                                       {Radar, false},
                                                       {Battery, false},
                                                       {NativeIAP, false},
                                                       {SpecialOffer, false}};
    for (const auto& [kind, isListed] : kinds) {
        EXPECT_EQ(!CollectablesList::NotForCollectionAlbum(kind), isListed) << NameOf(kind);
    }
}

// Numbers start at 0 and follow the order of the list, so with four items both 4 and -1 are
// outside and give null. Keys must match in case too: "Middle" finds nothing.
TEST_F(CollectablesListTest, FindsThatAreNotListedHaveNoNumberAndUnknownKeysNoFind) {
    const CollectableSO stranger = Find("stranger", Rare, 0);
    EXPECT_EQ(_list.GetCollectableNumber(_items[2]), 2);
    EXPECT_EQ(_list.GetCollectableNumber(stranger), std::nullopt);
    EXPECT_EQ(_list.GetCollectableByKey("middle"), &_items[1]);
    EXPECT_EQ(_list.GetCollectableByKey("Middle"), nullptr);
    EXPECT_EQ(_list.GetCollectableByNumber(4), nullptr);
    EXPECT_EQ(_list.GetCollectableByNumber(-1), nullptr);
}

TEST_F(ShippedFindsTest, ALocationsOwnFindsAreTwoDefaultTwoRareTwoEpicAndOneLegendary) {
    std::map<SceneNames, std::map<CollectableRarity, int>> byLocation;
    for (const CollectableSO* item : Assets::All<CollectableSO>()) {
        if (item->IsUnique) {
            // Both levels of the map are filled on first use, so a location without any unique
            // find has no entry and is not checked by the loop below.
            ++byLocation[item->Scene][item->Rarity];
        }
    }
    const std::map<CollectableRarity, int> expected{
        {Default, 2}, {Rare, 2}, {Epic, 2}, {Legendary, 1}};
    // Without these two checks the loop would pass on an empty map, for instance when no assets
    // were loaded.
    EXPECT_TRUE(byLocation.contains(SceneNames::Game));
    EXPECT_TRUE(byLocation.contains(SceneNames::Game02));
    for (const auto& [location, rarities] : byLocation) {
        // Whole maps are compared, so a rarity that is absent, one that is extra and a wrong count
        // all fail: each location must have exactly seven unique finds.
        EXPECT_EQ(rarities, expected) << NameOf(location);
    }
}
