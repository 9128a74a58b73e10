#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "support/PlayTest.h"

namespace {

constexpr const char* WithGear =
    R"("Shop": {"Drills": {"IsOpen": [true]}, "Bombs": {"Amounts": [1, 0, 2]}}, "DrillStamina": 0.97)";

class ToolBarTest : public PlayTest {
protected:
    // What each press of a model's button asks to bring to hand.
    std::vector<std::pair<HandObjectsTypes, int>> _asked;
    Subscription _asking = events::ToolsContextInventoryUI::OnClickContextToolButton.Subscribe(
        [this](HandObjectsTypes type, int model) { _asked.emplace_back(type, model); });
};

}  // namespace

TEST_F(ToolBarTest, TheBarShowsWhatThereIsOnlyWhenThereIsAChoice) {
    Start();
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("ToolsInventoryUI._shovelButton"));
    Stop();
    Start(WithGear);
    _game->Wait(0.5);
    for (const char* button : {"ToolsInventoryUI._shovelButton", "ToolsInventoryUI._drillButton",
                               "ToolsInventoryUI._bombButton"}) {
        EXPECT_TRUE(IsShown(button)) << button;
    }
    EXPECT_FALSE(IsShown("ToolsInventoryUI._hooverButton") ||
                 IsShown("ToolsInventoryUI._lampButton"));
    EXPECT_EQ(TextOf("ToolsInventoryUI._drillStamina"), "97%");
    events::MiniGame::OnStartMiniGame.Raise(MiniGames::Sell);
    _game->Wait(0.5);
    EXPECT_FALSE(IsShown("ToolsInventoryUI._drillButton"));
}

// The bar is built anew at every change of stock, and nothing out of stock comes to hand.
TEST_F(ToolBarTest, AModelButtonNeverTakesAModelThatHasRunOut) {
    Start(WithGear);
    _game->Wait(0.5);
    _game->Tap("ToolsInventoryUI._bombButton");
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("ToolsContextInventoryUI._amounts#1"), "2");
    Record().Shop.Bombs.Use(0, 1);
    _game->Wait(0.1);
    _game->Tap("ToolsContextInventoryUI._buttons");
    EXPECT_EQ(_asked, (std::vector{std::pair(HandObjectsTypes::Bomb, 0)}));
    EXPECT_EQ(Record().Shop.Bombs.GetOrderedNotEmptyNumber(0), 2) << "the first button is model 2";

    // The second button of the bar before the bomb was used names nothing in stock now.
    Heard taken(events::ToolHandler::OnActivateToolType);
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(HandObjectsTypes::Bomb, 1);
    EXPECT_EQ(taken.Times, 0);
    _game->Tap("ToolsInventoryUI._bombButton");
    _game->Wait(0.3);
    EXPECT_FALSE(IsShown("ToolsContextInventoryUI._buttons"));
}

// The big button offers what the hand can do: once the soda's bar gives way to the bombs', it no
// longer offers a drink, and it offers a throw once a bomb is in hand.
TEST_F(ToolBarTest, TheBigButtonOffersWhatTheKindInHandDoes) {
    Start(R"("Shop": {"Bombs": {"Amounts": [1]}, "Soda": {"Amounts": [2]}}, "Stamina": 0.5)");
    _game->Place({0, 0, -3});
    _game->Look({0, 0, 3});
    _game->Wait(0.5);
    _game->Tap("ToolsInventoryUI._sodaButton");
    _game->Wait(0.3);
    _game->Tap("ToolsContextInventoryUI._buttons");
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("InteractionView"), Localize("Interaction_Drink"));
    _game->Tap("ToolsInventoryUI._bombButton");
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("InteractionView"), "");
    _game->Tap("ToolsContextInventoryUI._buttons");
    _game->Wait(0.3);
    EXPECT_EQ(TextOf("InteractionView"), Localize("Interaction_Throw"));
}

TEST_F(ToolBarTest, BothBarsKeepClearOfEverythingAtEveryShape) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        _options.App.Engine.Pixels = pixels;
        Start(R"("RadarIsOpen": true, "Shop": {"Hats": {"ChoosenModel": 0},
                  "Drills": {"IsOpen": [true]}, "Hoovers": {"IsOpen": [true]},
                  "Lamps": {"Amounts": [1]}, "Soda": {"Amounts": [1]}, "Plants": {"Amounts": [1]},
                  "Bombs": {"Amounts": [1, 1, 1, 1, 1, 1, 1, 1, 1]}})");
        _game->Wait(0.5);
        _game->Tap("ToolsInventoryUI._bombButton");
        _game->Wait(0.5);
        EXPECT_TRUE(IsShown("ToolsContextInventoryUI._buttons#8"));
        ExpectTidyLayout();
    }
}
