/*
 * Spawns finds of particular kinds beside the player, collects them by hand or by suction, and
 * checks which event is raised and which part of the record changes. Listed takes a kind from the
 * game's own list, Made shapes one that the list may lack, and Freed puts either into the world.
 * Several tests also check that the backpack's Collectables stay empty, since these kinds go
 * elsewhere. Each listener has to exist before the collecting it is to count.
 */
#include "engine/render/TextMesh.h"
#include "game/events/Treasure.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "game/treasure/CollectablesGenerator.h"
#include "support/PlayTest.h"

namespace {

using enum CollectableTypes;

class FindKindsTest : public PlayTest {
protected:
    // Takes the first item of the kind, and throws when there is none, so that a test stops here
    // with a reason instead of going on without a find.
    static const CollectableSO& Listed(CollectableTypes type) {
        for (const CollectableSO* item : Assets::Settings<CollectablesList>().Collectables) {
            if (item->Type == type) {
                return *item;
            }
        }
        throw std::logic_error("no find of that kind is listed");
    }

    // A find of a kind that the list need not hold, shaped like the first one listed.
    static CollectableSO Made(CollectableTypes type) {
        // A copy, so changing its type leaves the shared list as it was.
        CollectableSO item = *Assets::Settings<CollectablesList>().Collectables[0];
        item.Type = type;
        return item;
    }

    // In the open beside the player, as if just dug out.
    Collectable& Freed(const CollectableSO& item, bool isReady = true) {
        // The find is moved before its physics is switched on, so it starts to fall from beside
        // the player and not from where it was spawned.
        Collectable& find = CollectablesGenerator::Instance()->SpawnCollectable(item);
        find.Owner().SetPosition(Feet() + Vec3(0, 1, 1.2f));
        find.EnablePhysic(isReady);
        return find;
    }

    static bool IsShown(const Collectable& find) {
        return find.Owner().FindNamed("Container")->IsActive() && find.Look().Name.size() > 0;
    }
};

}  // namespace

TEST_F(FindKindsTest, ATakenBatteryFliesIntoTheViewAndChargesTheDrillOnlyAsItArrives) {
    Start(R"("DrillStamina": 0.5)");
    const Heard charged{events::BatteryCollectable::OnCollectDrillBattery};
    Collectable& battery = Freed(Listed(Battery));
    // Kept from before the collecting, as the battery's position changes while it flies.
    const Vec3 start = battery.Owner().Position();
    battery.Collect();
    _game->Wait(0.5);
    EXPECT_EQ(charged.Times, 0);
    EXPECT_EQ(Record().DrillStamina, 0.5f);
    const Vec3 eye = ThePlayer().Points().CameraPoint->Position();
    // Half a second in, the battery must have covered over 30% of the way to the eye, yet the
    // record is still untouched.
    EXPECT_LT(glm::distance(battery.Owner().Position(), eye), glm::distance(start, eye) * 0.7f);
    _game->Wait(0.6);
    EXPECT_EQ(charged.Times, 1);
    EXPECT_FLOAT_EQ(Record().DrillStamina,
                    0.5f + Assets::Settings<StaminaSettingsSO>().BatteryRechargeValue);
    EXPECT_TRUE(Record().Resources.Collectables.empty());
}

// Rubbish is never offered to the hand, and lies about for a while of real time.
TEST_F(FindKindsTest, RubbishIsOnlySuckedUpOnceAndShrinksAwayByItself) {
    Start();
    const Heard blown{events::CollectableTrash::OnBlowByHoover};
    const Heard gone{events::CollectableTrash::OnDeactivateTrash};
    Collectable& sucked = Freed(Listed(Trash), false);
    _game->Wait(1);
    EXPECT_FALSE(sucked.IsReadyToCollect());
    // Collecting by hand has no effect on rubbish: the piece is still active and can be sucked up
    // below.
    sucked.Collect();
    EXPECT_TRUE(sucked.IsActive());
    sucked.BlowCollect();
    // The second suction of the same piece must not be counted.
    sucked.BlowCollect();
    EXPECT_EQ(blown.Times, 1);
    EXPECT_TRUE(Record().Resources.Collectables.empty());

    // A Ref turns false once its object is destroyed, so it can be asked after the piece has gone.
    const Ref<Object> lying = Freed(Listed(Trash), false).Owner();
    const float delay = Assets::Settings<CollectableSettingsSO>().TrashDeactivateDelay;
    // With game time stopped, only a delay measured in real time can run out during the wait.
    Time::SetScale(0);
    _game->Wait(delay);
    // The listener was there before the first piece, so two takes in the sucked piece as well as
    // this one.
    EXPECT_EQ(gone.Times, 2);
    // Shrinking runs on game time, so the piece is still there until the scale is 1 again and the
    // shrinking has had its duration.
    EXPECT_TRUE(lying);
    Time::SetScale(1);
    _game->Wait(Assets::Settings<CollectableSettingsSO>().TrashUnscaleDuration + 0.1);
    EXPECT_FALSE(lying);
}

TEST_F(FindKindsTest, TheRadarPickUpIsThereOnlyAfterTheFirstSessionUntilTheRadarIsOwned) {
    Start();
    // Each case holds whether the tutorial is done, whether the radar is owned, and whether the
    // pick-up should be seen.
    const std::tuple<bool, bool, bool> cases[] = {
        {true, false, true},
        {false, false, false},
        {true, true, false},
    };
    for (const auto& [isTutorialDone, isRadarOpen, isShown] : cases) {
        // The record is set before the pick-up is spawned, so each new one meets the state of its
        // own case.
        Record().Tutorial.IsCompleted = isTutorialDone;
        Record().RadarIsOpen = isRadarOpen;
        Collectable& pickUp = Freed(Listed(Radar));
        _game->Wait(1.1);
        EXPECT_EQ(IsShown(pickUp), isShown) << isTutorialDone << isRadarOpen;
        // Readiness does not follow visibility: a hidden pick-up reports itself ready too.
        EXPECT_TRUE(pickUp.IsReadyToCollect());
        pickUp.Owner().Destroy();
    }
    Record().Tutorial.IsCompleted = true;
    Record().RadarIsOpen = false;
    const Heard opened{events::RadarCollectable::OnCollectRadar};
    const Heard taken{events::Collectable::OnCollect};
    Collectable& pickUp = Freed(Listed(Radar));
    _game->Wait(1.1);
    // Suction leaves the radar lying; only the hand takes it, and that raises the radar's own
    // event in place of the general one.
    pickUp.BlowCollect();
    EXPECT_TRUE(pickUp.IsActive());
    pickUp.Collect();
    EXPECT_EQ(opened.Times, 1);
    EXPECT_EQ(taken.Times, 0);
    EXPECT_TRUE(Record().Resources.Collectables.empty());
}

TEST_F(FindKindsTest, APlantASeedOrASodaGoesToItsOwnStockAndNotIntoTheBackpack) {
    Start();
    CollectableSO plant = Made(Plant);
    plant.StockModel = 1;
    CollectableSO seed = Made(PlantSeed);
    seed.Seed = PlantTypes::Carrot;
    CollectableSO soda = Made(Soda);
    soda.StockModel = 2;
    // The tuples hold references, so the three finds above have to outlive the loop. The counts
    // are functions because each is read twice, before and after the collecting.
    const std::tuple<const CollectableSO&, Event<Collectable&>&, std::function<int()>> cases[] = {
        {plant, events::PlantCollectable::OnCollectPlant,
         [] { return Record().Shop.Plants.GetCount(1); }},
        {seed, events::PlantSeedCollectable::OnCollectPlantSeed,
         [] { return Record().Plants.Seeds[IndexOf(PlantTypes::Carrot)]; }},
        {soda, events::SodaCollectable::OnCollectSoda,
         [] { return Record().Shop.Soda.GetCount(2); }},
    };
    for (const auto& [item, event, stock] : cases) {
        // Only the difference counts, so a stock that does not start at zero would do as well.
        const int before = stock();
        const Heard heard{event};
        Freed(item).Collect();
        EXPECT_EQ(stock(), before + 1) << NameOf(item.Type);
        EXPECT_EQ(heard.Times, 1);
    }
    EXPECT_TRUE(Record().Resources.Collectables.empty());
}

TEST_F(FindKindsTest, ASignBearsItsTextOnItsFront) {
    Start();
    CollectableSO sign = Made(SignWithText);
    sign.SignText = "Collectable_tin_cup_Name";
    const Collectable& find = Freed(sign);
    _game->Wait(0.1);
    std::vector<TextMesh*> texts;
    find.Owner().FindBelow(texts);
    // Asserted, not expected, because the next line indexes the list.
    ASSERT_EQ(texts.size(), 1u);
    // Glyphs show that some text was laid out; which words they spell is not checked.
    EXPECT_FALSE(texts[0]->Layout.Glyphs.empty());
}
