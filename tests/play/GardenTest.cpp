/*
 * Plays the garden as a player would: it faces a bed, taps it to plant, water, fertilize or
 * harvest, and eats what was picked. StartWith writes a record with the wanted seeds and beds, and
 * the tests then compare that record with the scene and the texts on the screen. The helpers look
 * up cells, plants and settings afresh at each call, because a start or restart replaces them.
 * Most waits leave time for a window, a growth stage or an ad to finish before the next check.
 */
#include <cctype>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "game/catalogue/Boosts.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Tools.h"
#include "game/places/plants/PlantsHolder.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/kinds/StockedCollectables.h"
#include "support/PlayTest.h"

namespace {

using enum PlantGrowStates;
using Phase = ui::Screen::Phase;

class GardenTest : public PlayTest {
protected:
    // The beds of the front row, nearest the house.
    static constexpr int Bed = 5;

    static const PlantSettings& Garden() { return Assets::Settings<PlantSettings>(); }
    static const PlantSettingSO& Kind(PlantTypes type) { return *Garden().List.Find(type); }
    // Gives the live entry of the record, not a copy, so it is asked for again after a restart.
    static PlantCellData& Cell(int cell = Bed) {
        return Record().Plants.GetCellData(SceneNames::Game, cell);
    }

    static Vec3 BedAt(int cell) { return YardPlan::Find("PlantBeds").At + Garden().Beds[cell]; }

    template <class T>
    static std::vector<T*> All() {
        // The list is a snapshot: things added to the scene later are not in it.
        std::vector<T*> found;
        World::Get().Scene().FindBelow(found);
        return found;
    }

    static const PlantCell& TheCell(int cell = Bed) {
        for (const PlantCell* found : All<PlantCell>()) {
            if (found->CellNumber() == cell) {
                return *found;
            }
        }
        throw std::runtime_error("no such bed");
    }

    // Seeds of each of the six kinds, and money. The garden grows at its fastest, as the
    // fertilizer offers leave it.
    void StartWith(std::initializer_list<int> seeds, const std::string& more = "",
                   int growSpeed = PlantsSaveData::FastestGrowth) {
        // The list may name fewer than six kinds, as {1} does for pepper alone. The text in more
        // goes straight after the Seeds array and so has to begin with a comma.
        std::string list;
        for (const int count : seeds) {
            list += (list.empty() ? "" : ", ") + std::to_string(count);
        }
        Start(fmt::format(
            R"("Ads": {{"IsAdsEnabled": false}}, "Resources": {{"Resources": {{"0": 1000}}}},
                             "Plants": {{"GrowSpeedCoefficient": {}, "Seeds": [{}]{}}})",
            growSpeed, list, more));
    }

    void FaceBed(int cell = Bed) {
        const Vec3 bed = BedAt(cell);
        // The player stands 2.6 in front of the bed and looks slightly above the soil; the wait
        // lets the game notice what is being looked at before a tap or a reading of the prompt.
        _game->Place(bed + Vec3(0, 0, 2.6f));
        _game->Look(bed + Vec3(0, 0.3f, 0));
        _game->Wait(0.5);
    }

    void TapBed(int cell = Bed) {
        FaceBed(cell);
        _game->Tap("InteractionView");
        _game->Wait(1.5);
    }

    // The first plant of the consumables' bar, facing the ground, where the tap of a full hand
    // eats.
    void Eat() {
        FaceGround();
        // Raised directly instead of tapping the bar. Index 0 is whichever plant comes first
        // there, so the plant meant to be eaten should be the only kind in stock.
        events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Plants,
                                                                        0);
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(2.5);
    }

    // What the stall offers for the one find carried.
    float SellPrice() {
        // The window is left by its exit button without selling, so the same find can be priced
        // again after a plant has been eaten.
        _game->Place({-7, 0, 12.6f});
        _game->Look({-7, 1.2f, 15.4f});
        _game->Wait(1);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
        // The amount's digits, whatever sign and grouping the language gives it.
        std::string digits = TextOf("SellProductObject._sellButton");
        std::erase_if(digits, [](char letter) { return !std::isdigit(letter); });
        // A price shown as 1,250 has become 1250 by now; a text without digits makes stoi throw
        // and fails the test.
        const int price = std::stoi(digits);
        _game->Tap("SellingUI._exitButton");
        _game->Wait(1.5);
        return static_cast<float>(price);
    }
};

}  // namespace

TEST_F(GardenTest, ASeedGrowsThroughThreeWateringsIsHarvestedEatenAndOutlastsARestart) {
    StartWith({1});
    // Assets are loaded anew at each start.
    const auto pepper = [] { return Kind(PlantTypes::Pepper); };
    // Both lambdas return copies, so a value they give does not hang on assets that a restart
    // replaces.
    const auto effect = [] { return Assets::Named<PlantConsumableSettingsSO>("Pepper"); };
    FaceBed();
    EXPECT_EQ(TextOf("ControlUI._cursorText"), Localize("Cursor_Plant_Empty"));
    TapBed();
    ASSERT_TRUE(IsShown("PlantCellMiniGameUI._exitButton"));
    // Joined by spaces that do not break.
    EXPECT_EQ(TextOf("PlantSeedPanel._infoText#0"), pepper().GetLocalizedName() + "\u00A0x\u00A01");
    // Tap throws for a button that cannot be pressed, which makes the throw itself the check.
    EXPECT_THROW(_game->Tap("PlantSeedPanel._plantButton#1"), DriveError) << "no cabbage seeds";
    _game->Tap("PlantSeedPanel._plantButton#0");
    _game->Wait(1.5);
    EXPECT_FALSE(IsShown("PlantCellMiniGameUI._exitButton"));
    // Planting takes the seed at once but starts no growth: the bed waits at level 0 for its first
    // watering.
    EXPECT_EQ(std::tuple(Cell().State, Cell().Type, Cell().Level, Record().Plants.Seeds[0]),
              std::tuple(WaitForPouring, PlantTypes::Pepper, 0, 0));

    // Kept outside the record and lowered by each stage's price, so it also shows that the restart
    // in the middle loses no money.
    int money = Record().Resources.Money();
    // Each turn is one stage: the tap pays for the water and starts the timer, and when that has
    // run out the level is one higher. Only after the last does the bed become Completed.
    for (int stage = 0; stage < GlobalConstants::MaxPlantLevel; ++stage) {
        SCOPED_TRACE(stage);
        TapBed();
        money -= pepper().PourPrices[stage].Price;
        EXPECT_EQ(Record().Resources.Money(), money);
        EXPECT_EQ(Cell().State, Growing);
        if (stage == 1) {
            // Read before the restart, as the entry it comes from is replaced. At 32 times the
            // normal speed the tolerance of 64 is two seconds of play.
            const float left = Cell().Timer;
            Restart();
            EXPECT_NEAR(Cell().Timer, left, 64) << "no time passes while the game is closed";
            EXPECT_EQ(Cell().State, Growing);
            EXPECT_TRUE(TheCell().GetPlant()->IsTimerShown());
        }
        // The timer runs down 32 times as fast as the clock here: with 320 left, the wait is 10.5
        // seconds.
        _game->Wait(Cell().Timer / 32 + 0.5);
        EXPECT_EQ(Cell().Level, stage + 1);
    }
    EXPECT_EQ(Cell().State, Completed);
    ASSERT_TRUE(TheCell().GetPlant());
    EXPECT_EQ(TheCell().GetPlant()->Produce().size(), pepper().ProducePoints.size());
    FaceBed();
    EXPECT_EQ(TextOf("ControlUI._cursorText"), pepper().GetLocalizedName());

    TapBed();
    EXPECT_EQ(Cell().State, Free);
    // The produce needs time to drop from the plant before its height above the soil is checked.
    _game->Wait(2);
    int picked = 0;
    // Each lies on the soil, where a look from beside the bed offers to take it.
    for (PlantCollectable* produce : All<PlantCollectable>()) {
        ASSERT_TRUE(produce->IsReadyToCollect());
        EXPECT_LT(produce->Owner().Position().y - BedAt(Bed).y, 0.4f);
        _game->Look(produce->Owner().Position());
        _game->Wait(0.4);
        EXPECT_EQ(CurrentInteraction(), InteractionTypes::Collect);
        _game->Tap("InteractionView");
        ++picked;
    }
    _game->Wait(1);
    EXPECT_EQ(picked, std::ssize(pepper().ProducePoints));
    // Entry 0 is the pepper's, the same index its seeds have.
    EXPECT_EQ(Record().Shop.Plants.Amounts[0], picked);
    EXPECT_TRUE(Record().PlantSeedTutorialCompleted) << "the bed was entered";
    // The first produce picked up explains what it is for.
    _game->Tap("TutorialWindow._gotItButton");
    _game->Wait(1);
    EXPECT_TRUE(Record().PlantTutorialCompleted);

    Eat();
    // The duration is in minutes and the timer in seconds; the tolerance covers the time that
    // passes in Eat after the tap.
    EXPECT_NEAR(Record().Plants.ConsumedTimers[0], effect().EffectDuration * 60, 3);
    Restart();
    const float left = Record().Plants.ConsumedTimers[0];
    EXPECT_NEAR(left, effect().EffectDuration * 60, 5) << "kept, and not run down while closed";
    _game->Wait(1.5);
    // The speed without any effect; the factor is worked out from the time now left, not from the
    // full duration.
    const float walk = 5;
    EXPECT_NEAR(WalkingSpeed(), walk * effect().FactorWith(Record().Plants.ConsumedTimers[0]),
                0.1f);
}

// Each kind eaten scales its own thing by the factor of its time left, and the others not.
TEST_F(GardenTest, EachOfTheSixPlantsScalesItsOwnEffect) {
    struct Case {
        PlantTypes Kind;
        std::function<float()> Measure;
    };
    int digs = 0;
    // Each dig goes to new turf, at x = -6, -3.5, -1 and 1.5 in turn, so that the hole of the
    // first measurement does not spoil the second.
    const auto digSize = [&] { return DigSize(Vec3(-6 + 2.5f * (digs++ % 4), 0, -3.5f)); };
    // How far a blast on the turf reaches out beneath it.
    const auto crater = [&] {
        // The two blasts of a kind are 5 apart for the same reason, at x = -6 and -1.
        const Vec3 middle(-6 + 5.0f * digs++, 0, 4);
        events::Bomb::OnExplode.Raise(
            Blast{.Position = middle + Vec3(0, 0.3f, 0)},
            DigToolData{.ToolType = HandObjectsTypes::Bomb, .Opacity = 1, .Size = 1.5f});
        _game->Wait(0.2);
        float reach = 0;
        // Steps outwards 0.2 below the surface until it meets solid ground. The limit of 5 ends
        // the search if there is none.
        while (!IsSolid(middle + Vec3(reach, -0.2f, 0)) && reach < 5) {
            reach += 0.01f;
        }
        return reach;
    };
    const Case cases[] = {
        {PlantTypes::Pepper, [this] { return WalkingSpeed(); }},
        {PlantTypes::Cabbage, [] { return All<CollectablesGenerator>().front()->ChanceFactor(); }},
        {PlantTypes::Carrot, [] { return ThePlayer().Character().JumpImpulse; }},
        {PlantTypes::Eggplant,
         [&] {
             // Experience only adds up, so the gain of a single dig is the difference around it.
             const float before = Record().PlayerLevel.TotalExp;
             digSize();
             return Record().PlayerLevel.TotalExp - before;
         }},
        {PlantTypes::Ginger, crater},
        {PlantTypes::Tomato, [this] { return SellPrice(); }},
    };
    for (const Case& kind : cases) {
        SCOPED_TRACE(NameOf(kind.Kind));
        // Each kind gets a fresh start and with it unbroken ground, so the places can be used
        // again.
        digs = 0;
        std::string stock = "0, 0, 0, 0, 0, 0";
        // Every entry takes three characters, a digit, a comma and a space, so index 2 is
        // character 6 and gives "0, 0, 1, 0, 0, 0".
        stock[3 * IndexOf(kind.Kind)] = '1';
        // The sceptre is there for the stall, which needs a find to name a price for.
        Start(fmt::format(
            R"("Ads": {{"IsAdsEnabled": false}}, "Shop": {{"Plants": {{"Amounts": [{}]}}}},
                             "Resources": {{"Collectables": {{"royal_sceptre": 1}}}})",
            stock));
        // Measured before eating, so the ratio further down depends on the effect alone and not on
        // the size of the plain value.
        const float plain = kind.Measure();
        Eat();
        _game->Wait(0.5);
        const auto& effect = Assets::Named<PlantConsumableSettingsSO>(NameOf(kind.Kind));
        const float factor = effect.FactorWith(Record().Plants.ConsumedTimers[IndexOf(kind.Kind)]);
        // Keeps the next check meaningful: at a factor of 1.1 the tolerance is 0.044, so an effect
        // that did nothing, with a ratio of 1, would still fail.
        EXPECT_GT(factor, 1.1f);
        EXPECT_NEAR(kind.Measure() / plain, factor, 0.04f * factor);
    }
}

// A rewarded fertilize that comes after its stage has ended changes nothing, and a grown plant
// keeps its last stage's look.
TEST_F(GardenTest, ALateFertilizeIsKeptForNothingAndAGrownPlantShowsItsLastStage) {
    // The five empty entries fill beds 0 to 4. Bed 5 has 3 seconds left of its stage, and bed 6
    // holds a tomato at its last level.
    StartWith({0}, R"(, "PlantCells": {"0": {"Data": [{}, {}, {}, {}, {},
                 {"State": 2, "Type": 1, "Level": 1, "Timer": 3},
                 {"State": 4, "Type": 5, "Level": 3}]}})",
              1);
    FaceBed();
    EXPECT_THAT(TextOf("InteractionView"),
                testing::HasSubstr(Localize("Interaction_GrowTime_Finish")));
    _game->Tap("InteractionView");
    // The stage runs out by itself during this wait, before the reward arrives. A reward that
    // still counted would show as a level above 2 or a speed above 1.
    _game->Wait(8);
    EXPECT_EQ(std::tuple(Cell().State, Cell().Level, Cell().Speed),
              std::tuple(WaitForPouring, 2, 1));

    const Plant& grown = *TheCell(Bed + 1).GetPlant();
    EXPECT_EQ(grown.ShownLevel(), GlobalConstants::MaxPlantLevel);
    // Compares addresses, so it has to be the very model of the last stage and not one that looks
    // like it.
    EXPECT_EQ(&Kind(PlantTypes::Tomato).GetStageModel(grown.ShownLevel()),
              Kind(PlantTypes::Tomato).Stages.back());
    EXPECT_EQ(grown.Produce().size(), Kind(PlantTypes::Tomato).ProducePoints.size());
    EXPECT_FALSE(grown.IsTimerShown());
}

// The prompt says what a fertilize will do: finish the stage below the settings' seconds, and
// save half its time from there up.
TEST_F(GardenTest, TheFertilizePromptPromisesWhatTheRewardDoes) {
    // This start only serves to have the settings loaded, so that the seconds can be read; each
    // case then starts anew.
    StartWith({0});
    const int seconds = Garden().System.RewardedToCompleteSeconds;
    // One timer on each side of the limit: were the setting 300, they would be 250 and 350.
    for (const float timer : {seconds - 50.0f, seconds + 50.0f}) {
        SCOPED_TRACE(timer);
        StartWith({0},
                  fmt::format(R"(, "PlantCells": {{"0": {{"Data": [{{}}, {{}}, {{}}, {{}}, {{}},
                                      {{"State": 2, "Type": 4, "Level": 0, "Timer": {}}}]}}}})",
                              timer + 1),
                  1);
        _game->Wait(1);
        // Asked before the tap, since the reward changes the cell that answers.
        const bool finishes = TheCell().IsRewardedToComplete();
        FaceBed();
        EXPECT_THAT(
            TextOf("InteractionView"),
            testing::HasSubstr(finishes ? Localize("Interaction_GrowTime_Finish")
                                        : fmt::format("-{}% {}", TheCell().RewardedPercent(),
                                                      Localize("Interaction_GrowTime"))));
        _game->Tap("InteractionView");
        _game->Wait(9);
        EXPECT_EQ(Cell().State, finishes ? WaitForPouring : GrowingFertilized);
        // Finishing leaves the speed at 1; otherwise the stage goes on at 2, and a timer of 300 is
        // shown as 150 seconds.
        EXPECT_EQ(Cell().Speed, finishes ? 1 : 2);
        if (!finishes) {
            // The timer shows the time now left, half of what the stage still has to run.
            EXPECT_EQ(TheCell().GetPlant()->ShownTime(),
                      GlobalFunctions::GetFormattedTimeStringMMSS(RoundToInt(Cell().Timer / 2)));
        }
    }
}
