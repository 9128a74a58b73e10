/*
 * Takes consumables into the hand as the inventory bar does, uses them with a tap, and checks the
 * stock, the world and the events that follow. Each place in an Amounts list is a model, so the
 * lists in the records choose which item a test gets. The usual path is Start, Hold, then
 * ThrowAhead. The waits are part of it: an item must rise before a tap counts, and a bomb needs
 * time after landing to go off.
 */
#include <fmt/core.h>

#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "game/tools/throwables/Bomb.h"
#include "game/tools/throwables/BombHandler.h"
#include "game/tools/throwables/Lamp.h"
#include "game/tools/throwables/LampHandler.h"
#include "game/tools/throwables/PlantsHandler.h"
#include "game/tools/throwables/ScanningHandler.h"
#include "game/tools/throwables/Soda.h"
#include "game/tools/throwables/SodaHandler.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

class ThrowablesTest : public PlayTest {
protected:
    // The stock of one kind, by model.
    static std::string Stock(const char* kind, std::initializer_list<int> amounts) {
        // Stock("Lamps", {0, 0, 2}) gives "Shop": {"Lamps": {"Amounts": [0, 0, 2]}}, two lamps of
        // model 2. There are no outer braces, so the text can be joined to other fields of a
        // record with a comma.
        std::string list;
        for (const int amount : amounts) {
            list += (list.empty() ? "" : ", ") + std::to_string(amount);
        }
        return fmt::format(R"("Shop": {{"{}": {{"Amounts": [{}]}}}})", kind, list);
    }

    // Searches the whole scene at each call. The pointers are good only while their objects live,
    // so ask again after a restart.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        World::Get().Scene().FindBelow(found);
        return found;
    }

    // Needs at least one T in the scene, as the front of an empty list is undefined. With several,
    // it gives the first one found.
    template <class T>
    static T& The() {
        return *All<T>().front();
    }

    // The search also finds the lamp in the hand, which is not placed, and lamps that were
    // switched off. Both are left out.
    static std::vector<Lamp*> PlacedLamps() {
        std::vector<Lamp*> placed;
        for (Lamp* lamp : All<Lamp>()) {
            if (lamp->IsPlaced() && lamp->Owner().IsActive()) {
                placed.push_back(lamp);
            }
        }
        return placed;
    }

    // As the consumables' bar does, then waits for the item to rise into the hand.
    void Hold(HandObjectsTypes kind, int number = 0) {
        // A number whose model is out of stock does not leave the hand empty: a model that is in
        // stock comes up instead. Several tests rely on this and ask for 0.
        events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(kind, number);
        _game->Wait(0.3);
    }

    void Use() { _game->Tap("InteractionView"); }

    // Throws what is in hand at the ground ahead, and lets it land.
    void ThrowAhead() {
        // The view is turned first, since the item is thrown where the player looks.
        FaceGround();
        Use();
        _game->Wait(1.5);
    }
};

}  // namespace

TEST_F(ThrowablesTest, EachThrowTakesOneFromStockUntilTheModelRunsOut) {
    Start(Stock("Bombs", {2, 0, 0, 0, 0, 0, 0, 0, 5}));
    FaceGround();
    Heard empty{events::ThrowableToolHandler::OnEmptyThrowableTool};
    // Starts as a type other than the expected one, so the check below cannot pass unless the
    // event came.
    ThrowableType emptied = ThrowableType::Soda;
    const Subscription kind = events::ThrowableToolHandler::OnEmptyThrowableTool.Subscribe(
        [&](ThrowableType type) { emptied = type; });
    // Raised directly and not through Hold, whose wait would let the bomb finish rising before the
    // first tap.
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Bomb, 0);
    Use();
    EXPECT_EQ(Record().Shop.Bombs.Amounts[0], 2) << "a tap while it rises does nothing";
    _game->Wait(0.3);
    for (const int left : {1, 0}) {
        Use();
        EXPECT_EQ(Record().Shop.Bombs.Amounts[0], left);
        // Long enough for the next bomb to come into the hand. Without it the second tap would
        // fall into the rise and be lost.
        _game->Wait(0.45);
    }
    EXPECT_EQ(empty.Times, 1);
    EXPECT_EQ(emptied, ThrowableType::Bomb);
    // Model 8 still has 5, but running out does not reach for it. Another model comes only when
    // the player asks.
    EXPECT_EQ(The<BombHandler>().ActiveThrowable(), nullptr) << "no other model is taken instead";
    EXPECT_EQ(Record().Shop.Bombs.Amounts[8], 5);
}

TEST_F(ThrowablesTest, ABombDigsACraterWhereItGoesOffAndShakesTheView) {
    Start(Stock("Bombs", {1}));
    // Starts high in the air, so that a bomb that never goes off fails the check of the height.
    Vec3 blast{0, 10, 0};
    const Subscription heard =
        events::Bomb::OnExplode.Subscribe([&](const Blast& at, const DigToolData& data) {
            blast = at.Position;
            EXPECT_EQ(data.ToolType, HandObjectsTypes::Bomb);
        });
    Hold(HandObjectsTypes::Bomb);
    ThrowAhead();
    // The throw has landed by now, and this is for the bomb to go off.
    _game->Wait(2.5);
    ASSERT_LT(blast.y, 1) << "it went off on the ground";
    // A point 0.6 below the blast was ground before and must now be hollow.
    EXPECT_FALSE(IsSolid(blast + Vec3(0, -0.6f, 0)));
    EXPECT_THAT(SoundsPlayed(), testing::Contains("explosion"));
}

TEST_F(ThrowablesTest, OnlyAPlacedLampIsBrokenOrTakenBackAndOnlyOnce) {
    Start(Stock("Lamps", {3}));
    Hold(HandObjectsTypes::Lamp);
    ThrowAhead();
    ASSERT_EQ(PlacedLamps().size(), 1u);
    Lamp& placed = *PlacedLamps().front();
    EXPECT_TRUE(PointLight::Latest()->IsLive());
    // The next lamp from the stock is in the hand already, so the test has one placed and one held
    // lamp side by side.
    Lamp& held = *The<LampHandler>().ActiveThrowable()->Owner().Find<Lamp>();
    held.TryToDestroy();
    EXPECT_TRUE(held.Owner().IsActive()) << "the lamp in hand is out of a blast's reach";

    placed.Owner().Find<LampCollectable>()->Collect();
    // The second call must do nothing. The throw left 2 and the first call made it 3 again;
    // another lamp given back would make it 4.
    placed.Owner().Find<LampCollectable>()->Collect();
    EXPECT_EQ(Record().Shop.Lamps.Amounts[0], 3);
    EXPECT_TRUE(PlacedLamps().empty());

    // Lets the hand be ready again. The view still faces the ground, so a plain tap is enough for
    // the second throw.
    _game->Wait(0.5);
    Use();
    _game->Wait(1.5);
    ASSERT_EQ(PlacedLamps().size(), 1u);
    PlacedLamps().front()->TryToDestroy();
    EXPECT_TRUE(PlacedLamps().empty());
    EXPECT_EQ(Record().Shop.Lamps.Amounts[0], 2) << "a broken lamp is not given back";
}

TEST_F(ThrowablesTest, PlacedLampsAreInPlaceAfterARestart) {
    Start(Stock("Lamps", {0, 0, 2}));
    // Only model 2 is in stock, so it is the one that comes up and the one expected after the
    // restart.
    Hold(HandObjectsTypes::Lamp);
    ThrowAhead();
    ASSERT_EQ(PlacedLamps().size(), 1u);
    // Position and colour are copied here, because the restart does away with this lamp.
    const Vec3 where = PlacedLamps().front()->Owner().Position();
    const int color = PlacedLamps().front()->ColorNumber();
    SaveSystem::Save(false);
    Restart();
    _game->Wait(0.5);
    ASSERT_EQ(PlacedLamps().size(), 1u);
    const Lamp& lamp = *PlacedLamps().front();
    EXPECT_THAT(lamp.Owner().Position(), IsNear(where, 0.01f));
    EXPECT_EQ(std::pair(lamp.ModelNumber(), lamp.ColorNumber()), std::pair(2, color));
    // Lamps are stored by place, so another place has none.
    EXPECT_EQ(Stored().Lamps.GetSceneLamps(SceneNames::Game02).size(), 0u);
}

TEST_F(ThrowablesTest, StoredLampsOfNoModelAreSkippedAndColoursOutOfRangeIgnored) {
    Start(R"("Lamps": {"LocationLamps": {"0": [
        {"Position": {"x": 1, "y": -1, "z": 1}, "ModelNumber": 9},
        {"Position": {"x": 1, "y": -1, "z": 2}, "ModelNumber": -1},
        {"Position": {"x": 2, "y": -1, "z": 1}, "ModelNumber": 3, "ColorNumber": 40}]}})");
    // Models 9 and -1 do not exist, so their lamps are dropped. The third has a real model and
    // must be placed even though its colour, 40, is beyond the list.
    const std::vector<Lamp*> lamps = PlacedLamps();
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps.front()->ModelNumber(), 3);
    EXPECT_LT(lamps.front()->ColorNumber(), std::ssize(lamps.front()->Settings().Colors));
}

TEST_F(ThrowablesTest, SodaIsRefusedAtFullEnergyAndOtherwiseLeavesAnEmptyCan) {
    for (const float energy : {1.0f, 0.5f}) {
        SCOPED_TRACE(energy);
        Start(fmt::format(R"("Stamina": {}, {})", energy, Stock("Soda", {2})));
        Heard refused{events::SodaHandler::OnCantUseSoda};
        Heard can{events::Soda::OnSpawnEmptyCan};
        Hold(HandObjectsTypes::Soda);
        // Compares the can's mesh with that of the named model. It searches the scene again each
        // time, so it shows the can as it is at that moment.
        const auto looks = [](const char* model) {
            std::vector<Soda*> cans;
            World::Get().Scene().FindBelow(cans);
            std::vector<MeshRenderer*> meshes;
            cans.front()->Owner().FindBelow(meshes);
            return meshes.front()->Geometry.Get() == Model::Named(model).GetMesh();
        };
        EXPECT_TRUE(looks("soda_1"));
        Use();
        _game->Wait(0.1);
        EXPECT_TRUE(looks(energy == 1 ? "soda_1" : "soda_1_open")) << "opened only when drunk";
        // The empty can drops about 2 seconds after the tap: at 1.9 there is none yet, and at 2.1
        // there is one.
        _game->Wait(1.8);
        EXPECT_EQ(can.Times, 0);
        _game->Wait(0.2);
        const bool isFull = energy == 1;
        EXPECT_EQ(refused.Times, isFull ? 1 : 0);
        EXPECT_EQ(can.Times, isFull ? 0 : 1);
        EXPECT_EQ(Record().Shop.Soda.Amounts[0], isFull ? 2 : 1);
        // At 0.5 the soda adds 0.3 and one can of two is gone. At full energy neither number
        // moves.
        EXPECT_FLOAT_EQ(Record().Stamina, isFull ? 1 : 0.8f);
    }
}

TEST_F(ThrowablesTest, APlantIsEatenOnceAndPuttingItAwayMidReloadLeavesTheHandEmpty) {
    Start(Stock("Plants", {0, 0, 0, 0, 3}));
    Hold(HandObjectsTypes::Plants);
    Use();
    EXPECT_EQ(Record().Shop.Plants.Amounts[4], 2) << "used at once, before it is eaten";
    _game->Wait(0.1);
    // Changes to the shovel only 0.1 seconds after the tap, while the plant is still being eaten.
    events::ToolsInventoryUI::OnClickToolButton.Raise(HandObjectsTypes::Shovel);
    _game->Wait(2);
    // The next plant was on its way into the hand, and must not turn up there beside the shovel.
    EXPECT_EQ(The<PlantsHandler>().ActiveThrowable(), nullptr);
    EXPECT_EQ(Record().Shop.Plants.Amounts[4], 2);
    const float timer = Record().Plants.ConsumedTimers[IndexOf(PlantTypes::Ginger)];
    // The effect lasts 5 minutes, 300 seconds. It must start even though the plant was put away,
    // and must not be taken from a second one.
    EXPECT_NEAR(timer, 5 * 60, 1) << "eaten once";
}

TEST_F(ThrowablesTest, ARocketFliesStraightAndWaitsWhileTheGameIsPaused) {
    // Only model 6, the rocket, is in stock, so Hold brings it up without being given its number.
    Start(Stock("Bombs", {0, 0, 0, 0, 0, 0, 1}));
    Hold(HandObjectsTypes::Bomb);
    _game->Wait(0.3);
    EXPECT_TRUE(The<BombHandler>().IsLauncherShown());
    // Aims up at 30 in 100, so that the rocket gains height and meets no ground.
    _game->Look({0, 30, 100});
    _game->Wait(0.3);
    Use();
    _game->Wait(0.2);
    std::vector<Bomb*> flying;
    for (Bomb* bomb : All<Bomb>()) {
        // The search finds every bomb in the scene, and only those that have left the hand are
        // wanted.
        if (bomb->IsThrowed()) {
            flying.push_back(bomb);
        }
    }
    ASSERT_EQ(flying.size(), 1u);
    const Object& rocket = flying.front()->Owner();
    _game->Tap("GameUI._pauseButton");
    // A copy of the position, since the rocket it is compared with moves on.
    const Vec3 paused = rocket.Position();
    _game->Wait(1);
    EXPECT_THAT(rocket.Position(), IsNear(paused, 0.001f));
    _game->Tap("PauseUI._continueButton");
    _game->Wait(0.5);
    // More than 1 higher after half a second shows that the flight goes on from where it paused.
    EXPECT_GT(rocket.Position().y, paused.y + 1);

    Heard blasts{events::Bomb::OnExplode};
    Heard digs{events::TerrainDigRuntime::OnDig};
    // Long enough for the rocket to run out in the air. It goes off exactly once, and no dig event
    // follows.
    _game->Wait(9);
    EXPECT_EQ(std::pair(blasts.Times, digs.Times), std::pair(1, 0)) << "high in the air, no crater";
}

TEST_F(ThrowablesTest, AScanShowsTheBuriedFindsAroundAndDigsNothingNearTheTop) {
    Start(Stock("Bombs", {0, 0, 0, 0, 0, 0, 0, 1}));
    Collectable& buried = CollectablesGenerator::Instance()->SpawnCollectable(
        *Assets::Settings<CollectablesList>().Collectables[0]);
    // Buried 3 deep and 2 ahead, close to where the bomb will land.
    buried.Owner().SetPosition({0, -3, 2});
    Heard craters{events::Bomb::OnExplode};
    Heard scans{events::ScanBomb::OnScanSignal};
    Hold(HandObjectsTypes::Bomb);
    ThrowAhead();
    _game->Wait(1.5);
    // A scan bomb sends its own signal in place of the explosion event, which is why no crater is
    // dug.
    EXPECT_EQ(std::pair(scans.Times, craters.Times), std::pair(1, 0));
    EXPECT_EQ(The<ScanningHandler>().Highlights().size(), 1u);
    // The highlight is only for a time and has to be gone by itself.
    _game->Wait(6);
    EXPECT_TRUE(The<ScanningHandler>().Highlights().empty());
}

TEST_F(ThrowablesTest, APortalBombAsksForItsLessonAndForAPortalWhereItGoesOff) {
    Start(Stock("Bombs", {0, 0, 0, 0, 0, 0, 0, 0, 1}));
    Heard lesson{events::PortalBomb::OnShowPortalTutorial};
    Heard portal{events::PortalBomb::OnOpenPortal};
    Hold(HandObjectsTypes::Bomb);
    // The lesson is due when the bomb is taken in hand, before any throw.
    EXPECT_EQ(lesson.Times, 1);
    ThrowAhead();
    _game->Wait(1.5);
    EXPECT_EQ(portal.Times, 1);
}

TEST_F(ThrowablesTest, EveryThrowIsCountedAndAPortalBombAlsoAsAPortalUsed) {
    Start(R"("Shop": {"Bombs": {"Amounts": [1, 0, 0, 0, 0, 0, 0, 0, 1]},
                      "Lamps": {"Amounts": [1]}}, "Analytics": {"ThrowBombsOverall": 7})");
    Hold(HandObjectsTypes::Bomb);
    ThrowAhead();
    _game->Wait(3);
    // The same request as before, but model 0 is used up now, so model 8, the portal bomb, comes
    // up.
    Hold(HandObjectsTypes::Bomb);
    ThrowAhead();
    _game->Wait(3);
    Hold(HandObjectsTypes::Lamp);
    ThrowAhead();
    const AnalyticsData& counted = Record().Analytics;
    // The record starts at 7 and both bombs count, 7 + 2 = 9. The count of the session starts from
    // nothing and holds just the 2.
    EXPECT_EQ(counted.ThrowBombsOverall, 9);
    EXPECT_EQ(counted.ThrowBombsLastSession, 2);
    // Only the second bomb opens a portal, so this is 1 and not 2.
    EXPECT_EQ(counted.UsePortals, 1);
    EXPECT_EQ(counted.UseScanBomb, 0);
    EXPECT_EQ(counted.ThrowLampsOverall, 1);
}

// A lamp or a bomb leaves the hand with a swish; a rocket has its own roar, and soda no swish.
TEST_F(ThrowablesTest, ALampOrABombIsHeardLeavingTheHandButARocketOnlyRoars) {
    // Energy is at 0.5 because a soda at full energy would be refused, and its silence would then
    // prove nothing.
    Start(R"("Shop": {"Bombs": {"Amounts": [1, 0, 0, 0, 0, 0, 1]}, "Lamps": {"Amounts": [1]},
                      "Soda": {"Amounts": [1]}}, "Stamina": 0.5)");
    for (const auto& [kind, model, swishes] :
         {std::tuple{HandObjectsTypes::Lamp, 0, 1}, std::tuple{HandObjectsTypes::Bomb, 0, 1},
          std::tuple{HandObjectsTypes::Bomb, 6, 0}, std::tuple{HandObjectsTypes::Soda, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", NameOf(kind), model));
        Hold(kind, model);
        // Drops whatever was heard while the item came up, so that only the throw is counted.
        SoundsPlayed();
        ThrowAhead();
        const std::vector<std::string> sounds = SoundsPlayed();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "throw"), swishes);
        // Lets a bomb go off or a soda be drunk before the next item is taken.
        _game->Wait(3);
    }
}
