#include <map>

#include "game/catalogue/CollectablesList.h"
#include "game/events/Stations.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

// A find as a save should keep it.
struct Kept {
    std::string Key;
    Vec3 Position;
    bool operator==(const Kept&) const = default;
};

class TreasureHuntTest : public PlayTest {
protected:
    static std::vector<Ref<Collectable>> Finds() {
        std::vector<Ref<Collectable>> live;
        for (const Ref<Collectable>& find : CollectablesGenerator::Instance()->Collectables()) {
            if (find && find->IsActive()) {
                live.push_back(find);
            }
        }
        return live;
    }

    // Neither a gift box nor a key is kept by a save.
    static std::vector<Kept> Buried() {
        std::vector<Kept> buried;
        for (const Ref<Collectable>& find : Finds()) {
            // Rubbish crumbles away by itself a while after it is dug up.
            const bool isKept =
                !find->IsGift() && !find->IsTrash() && find->Item().Type != CollectableTypes::Key;
            if (!find->IsReadyToCollect() && isKept) {
                buried.push_back({find->Item().CollectableKey(), find->Owner().Position()});
            }
        }
        return buried;
    }

    // The nearest find within reach that is in the state asked for.
    static Collectable* Nearest(bool isReady) {
        Collectable* nearest = nullptr;
        float best = 6;
        for (const Ref<Collectable>& find : Finds()) {
            const float distance = SquaredLength(find->Owner().Position() - Feet());
            if (find->IsReadyToCollect() == isReady && distance < best) {
                best = distance;
                nearest = find.Get();
            }
        }
        return nearest;
    }

    // As at the energy stand, so that the hunt is about finds.
    static void RefillWhenLow() {
        if (Record().Stamina < 0.2f) {
            events::StaminaStation::OnRestoreStamina.Raise();
        }
    }

    // Digs down round the feet, digs out what shows in the walls and takes what comes free,
    // until the backpack has no more room.
    void HuntUntilTheBackpackIsFull() {
        for (int turn = 0; turn < 1500 && _hasRoom; ++turn) {
            // A gift box may ask for an ad once it has spilled; the hunt goes on after it.
            if (IsShown("Ad.card")) {
                _game->Wait(1);
                continue;
            }
            RefillWhenLow();
            if (Collectable* free = Nearest(true)) {
                _game->Look(free->Owner().Position());
                _game->Wait(0.3);
                _game->Tap("InteractionView");
                _game->Wait(0.5);
            } else if (Collectable* buried = Nearest(false); buried && TriesOf(*buried)++ < 8) {
                _game->Look(buried->Owner().Position());
                Dig();
            } else {
                _game->Look(Feet() + AroundAxis(Axis::Up, turn * 137.0f) * Vec3(0, 0, 0.35f));
                Dig();
            }
        }
    }

    // How often a find has been dug at. Kept by handle, as a new find may take a gone one's place.
    int& TriesOf(const Collectable& find) {
        for (auto& [tried, count] : _tries) {
            if (tried.Get() == &find) {
                return count;
            }
        }
        return _tries.emplace_back(find, 0).second;
    }

    void SetUp() override {
        _subscription = events::BackpackHandler::OnChangeBackpackStatus.Subscribe(
            [this](bool hasRoom) { _hasRoom = hasRoom; });
    }

    Subscription _subscription;
    std::vector<std::pair<Ref<const Collectable>, int>> _tries;
    bool _hasRoom = true;
};

}  // namespace

TEST_F(TreasureHuntTest, DigCollectUntilFullRideOutSellUpgradeAndFindEverythingAsItWas) {
    // Neither the lesson on the first seed dug up nor a gift box's ad stands in the way of the
    // hunt, and no interstitial comes between its taps. With the skeleton complete no bones are
    // buried, which a load would forget.
    Start(R"("Resources": {"Resources": {"0": 0}}, "PlantSeedTutorialCompleted": true,
             "Ads": {"IsAdsEnabled": false}, )" +
          CompleteSkeleton());
    _game->Set("ads", "none");
    _game->Place({0, 0, 0});
    HuntUntilTheBackpackIsFull();
    ASSERT_FALSE(_hasRoom);
    const std::map<std::string, int> carried = Record().Resources.Collectables;
    int takings = 0;
    for (const auto& [key, count] : carried) {
        takings += Assets::Settings<CollectablesList>().GetCollectableByKey(key)->SellPrice * count;
    }
    if (Collectable* free = Nearest(true)) {
        _game->Look(free->Owner().Position());
        _game->Wait(0.5);
        EXPECT_EQ(TextOf("ControlUI._cursorText"), Localize("Collectable_FullBackpack"));
    }

    // A full backpack does not stop digs from burying more; into the walls, as what lies at the
    // bottom keeps new finds away from it.
    for (int turn = 0; turn < 100 && Buried().empty(); ++turn) {
        RefillWhenLow();
        _game->Look(Feet() + AroundAxis(Axis::Up, turn * 137.0f) * Vec3(0, 0.9f, 0.8f));
        Dig();
    }

    _game->Tap("ExitRopeButton._button");
    for (int second = 0; second < 40 && Feet().y < -0.5f; ++second) {
        _game->Wait(1);
    }
    ASSERT_GT(Feet().y, -0.5f);
    _game->Wait(2);
    const std::vector<Kept> buried = Buried();
    ASSERT_FALSE(buried.empty()) << "some finds are still in the walls of the hole";

    // What a box held that pays by itself is paid already.
    const int picked = Record().Resources.Money();
    _game->Place({-7, 0, 12.6f});
    _game->Look({-7, 1.2f, 15.4f});
    _game->Wait(1);
    _game->Tap("InteractionView");
    _game->Wait(0.5);
    _game->Tap(carried.size() > 1 ? "SellProductsWindow._sellAllButton"
                                  : "SellProductObject._sellButton");
    EXPECT_EQ(Record().Resources.Money(), picked + takings);
    _game->Tap("SellingUI._exitButton");
    _game->Wait(1);
    EXPECT_TRUE(_hasRoom);

    // The takings pay for the first upgrade of the shovel, which digs a bigger scoop at once.
    const float before = DigSize({-4, 0, -6});
    _game->Place({-2, 0, 9});
    EnterShop();
    _game->Tap("ShopUpgradePanel._buyButton#0");
    _game->Wait(0.5);
    LeaveShop();
    ASSERT_EQ(Record().Shop.Shovels.Levels[0], 1);
    const int money = Record().Resources.Money();
    EXPECT_LT(money, picked + takings);
    EXPECT_GT(DigSize({4, 0, -6}), before);

    // The digs since may have buried more: what comes back is what was there at the close.
    const std::vector<Kept> kept = Buried();
    ASSERT_GE(kept.size(), buried.size());
    Restart();
    _game->Wait(1);
    EXPECT_EQ(Record().Resources.Money(), money);
    EXPECT_EQ(Record().Shop.Shovels.Levels[0], 1);
    const std::vector<Kept> restored = Buried();
    ASSERT_EQ(restored.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(restored[i].Key, kept[i].Key);
        EXPECT_THAT(restored[i].Position, IsNear(kept[i].Position, 0.01f));
    }
}
