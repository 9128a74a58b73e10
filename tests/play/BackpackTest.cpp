/*
 * Checks how the finds in the record weigh on the backpack, and when it has no room left. SetUp
 * subscribes to the load and the status before the game starts, so what the start announces is
 * heard too. The tests compare the last values heard with ones worked out from the settings, so
 * they follow a change of weight or size.
 */
#include <fmt/format.h>

#include "game/events/Monetization.h"
#include "game/events/Treasure.h"
#include "game/treasure/BackpackHandler.h"
#include "support/PlayTest.h"

namespace {

class BackpackTest : public PlayTest {
protected:
    // Carrying that many of the first find.
    void StartCarrying(const std::string& key, int count) {
        Start(fmt::format(R"("Resources": {{"Collectables": {{"{}": {}}}}})", key, count));
    }

    static const CollectableSO& Cup() {
        return *Assets::Settings<CollectablesList>().Collectables[0];
    }
    static float Capacity() { return Assets::Settings<BackpacksListSO>().Backpacks[0].Size[0]; }
    // As many cups as fill the first backpack.
    static int CupsToFill() { return static_cast<int>(Capacity() / Cup().Weight); }

    void SetUp() override {
        _subscriptions.push_back(events::BackpackHandler::OnChangeBackpackLoad.Subscribe(
            [this](float load) { _load = load; }));
        _subscriptions.push_back(events::BackpackHandler::OnChangeBackpackStatus.Subscribe(
            [this](bool hasRoom) { _hasRoom = hasRoom; }));
    }

    std::vector<Subscription> _subscriptions;
    // Neither -1 nor an empty status is expected by a test, so an event that was never heard shows
    // up as a failure.
    float _load = -1;
    std::optional<bool> _hasRoom;
};

}  // namespace

TEST_F(BackpackTest, TheLoadIsWeighedAgainstTheBackpackAndAFullOneHasNoRoom) {
    Start();
    ASSERT_EQ(CupsToFill() * Cup().Weight, Capacity()) << "the first backpack holds whole cups";
    // The load is a share of the capacity and is not capped at 1. A find that the settings don't
    // know weighs nothing, however many there are.
    const std::tuple<std::string, int, float, bool> cases[] = {
        {Cup().Name, 0, 0, true},
        {Cup().Name, 1, Cup().Weight / Capacity(), true},
        {Cup().Name, CupsToFill(), 1, false},
        {Cup().Name, CupsToFill() + 1, (CupsToFill() + 1) * Cup().Weight / Capacity(), false},
        {"no_such_find", 40, 0, true},
    };
    for (const auto& [key, count, load, hasRoom] : cases) {
        SCOPED_TRACE(testing::Message() << key << " " << count);
        StartCarrying(key, count);
        EXPECT_FLOAT_EQ(_load, load);
        EXPECT_EQ(_hasRoom, hasRoom);
        _game->Wait(0.2);
        EXPECT_EQ(TextOf("BackpackPanel._warningText"),
                  hasRoom ? "(hidden)" : Localize("Backpack_Full"));
    }
}

TEST_F(BackpackTest, ABoostOrABottomlessBackpackMakesRoomAtOnce) {
    Start();
    StartCarrying(Cup().Name, CupsToFill());
    ASSERT_EQ(_hasRoom, false);
    events::AdsSystem::OnChangeInfiniteBackpackStatus.Raise(true);
    EXPECT_EQ(std::pair(_load, _hasRoom), std::pair(0.0f, std::optional(true)));
    // The cups are still carried, so the end of the boost leaves the backpack full again.
    events::AdsSystem::OnChangeInfiniteBackpackStatus.Raise(false);
    EXPECT_EQ(_hasRoom, false);
    events::IAP::OnBuyInfiniteBackpack.Raise();
    EXPECT_EQ(_hasRoom, true);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("BackpackPanel._warningText"));
}
