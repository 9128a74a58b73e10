/*
 * Drives the game through its command line and its driver, and checks what comes back. The seeded
 * test plays two whole games of its own and compares their saved bytes, while the others use the
 * fixture's game and talk to it line by line through Ask, which parses every answer as JSON.
 */
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "support/PlayTest.h"

namespace {

class DriverTest : public PlayTest {
protected:
    nlohmann::json Ask(std::string_view line) {
        return nlohmann::json::parse(CommandLine(*_game).Answer(line));
    }

    // The record after a while of fingers landing all over the controls.
    static std::string PlayAtRandom(bool draws) {
        DriverOptions options{.Offers = false};
        options.Record = R"({"Tutorial": {"CurrentState": 14, "IsCompleted": true}})";
        Driver game(options);
        game.Boot();
        game.Walk({0, 0});
        game.Look({0, 0, 1});
        game.Tap("AutoDiggingButton._button");
        // A fixed seed makes both runs touch the same places, which leaves drawing as their one
        // difference.
        Dice dice(4);
        for (int gesture = 0; gesture < 60; ++gesture) {
            const Vec2 start{dice.Range(0.0f, 1000.0f), dice.Range(400.0f, 720.0f)};
            game.Touch(ui::Screen::Phase::Down, 0, start);
            game.Touch(ui::Screen::Phase::Move, 0, start + Vec2(dice.InsideSphere()) * 50.0f);
            game.Wait(0.4);
            game.Lift(0);
            // Gestures 0, 20 and 40 are drawn, so a draw falls between touches whose effects are
            // still to come.
            if (draws && gesture % 20 == 0) {
                game.Draw();
            }
        }
        SaveSystem::Save(false);
        // Stamina must have been spent, or two idle runs would compare equal and prove nothing.
        EXPECT_LT(SaveSystem::Data().Stamina, 0.9f);
        // The next random number is added because a draw that used one up would shift it even
        // where the saved record stayed the same.
        return SaveSystem::GetSaveBytes() + std::to_string(Random::Value());
    }
};

}  // namespace

TEST_F(DriverTest, TheSameSeedAndTouchesGiveTheSameRecordDrawnOrNot) {
    EXPECT_EQ(PlayAtRandom(false), PlayAtRandom(true));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndChangesNothing) {
    Launch();
    EXPECT_EQ(Ask("walk 0 0")["error"], "no location is being played");
    Ask("boot");
    // Compared whole after the loop, so a change made by any of the refused lines shows.
    const nlohmann::json before = Ask("world");
    for (const char* line :
         {"", "dance", "\xff\xfe", "wait", "wait -1", "wait nan", "wait 1 2", "tap Nothing",
          "tap StaminaPanel._filler", "up 3", "move 3 1 1", "down x 1 1", "place 500 0 0",
          "carve 0 0 0 0", "focus maybe", "set ads loud", "set colour red",
          "set url.rates http://example.org", "look 1e30 0 0"}) {
        // Ask parses the answer, so even the line that is not valid UTF-8 has to be answered in
        // valid JSON.
        const nlohmann::json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_EQ(Ask("world"), before);
}

TEST_F(DriverTest, AnswersHaveTheShapeThatOtherProgramsRelyOn) {
    Start(R"("Resources": {"Resources": {"0": 500, "1": 2}})");
    for (const char* line : {"carve 0 0 0 1", "walk -3 0", "look 0 -1 0", "wait 0.5",
                             "clock -86400", "set remote.PriceCoef 120", "focus off"}) {
        ASSERT_EQ(Ask(line)["ok"], true) << line;
    }
    const nlohmann::json world = Ask("world");
    EXPECT_EQ(world["scene"], "Game");
    EXPECT_EQ(world["interaction"], "Dig");
    EXPECT_NEAR(world["player"]["position"][0].get<float>(), -3, 0.5f);
    // Seen from x = -3 the origin lies along +x, which is yaw 90.
    EXPECT_NEAR(world["player"]["yaw"].get<float>(), 90, 10);
    EXPECT_TRUE(std::any_of(world["things"].begin(), world["things"].end(),
                            [](const auto& thing) { return thing["class"] == "RopeMiniGame"; }));
    EXPECT_EQ(Ask("ground 0 -0.5 0")["solid"], false);
    EXPECT_EQ(Ask("record")["record"]["Resources"]["Resources"]["1"], 2);
    EXPECT_EQ(Calendar::Now().ToString().substr(0, 10), "2026-01-14");
    // Contains compares whole objects, so a widget with one field more or less does not match.
    const nlohmann::json button = {{"name", "InteractionView"},
                                   {"rect", {1066.67, 513.33, 173.33, 173.33}},
                                   {"text", "Dig"},
                                   {"interactable", true},
                                   {"overflows", false},
                                   {"textSize", 58}};
    EXPECT_THAT(Ask("ui")["widgets"], testing::Contains(button));
    // Reading the stats starts the count again: no time is played before the second answer, so it
    // says 0.
    EXPECT_GT(Ask("stats")["ticks"], 100);
    EXPECT_EQ(Ask("stats")["ticks"], 0);
}
