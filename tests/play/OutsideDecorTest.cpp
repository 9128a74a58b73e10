/*
 * Plays the decoration window through taps and checks a choice in three places: the running game's
 * record, the object in the scene and the stored save. StartWith() boots a game from a JSON save,
 * EnterStation() opens the window, and Card() names what to tap there. Decor() and Chosen() then
 * tell a look that is only worn from one that is chosen. The checks of Stored() come after
 * Leave(), so they cover the save as it stands once the window is closed.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Picture.h"
#include "engine/ui/Screen.h"
#include "game/events/Places.h"
#include "game/places/outside/OutsideDecorData.h"
#include "support/PlayTest.h"

namespace {

class OutsideDecorTest : public PlayTest {
protected:
    // `more` is pasted straight after the resources object, so it has to open with a comma. The
    // doubled braces are fmt's escape for literal ones: 7 and 0 give "Resources": {"Resources":
    // {"0": 7, "1": 0}}.
    void StartWith(int money, int gems, const std::string& more = "") {
        Start(fmt::format(R"("Resources": {{"Resources": {{"0": {}, "1": {}}}}}{})", money, gems,
                          more));
    }

    // The tap acts on what the player faces, so placing and turning come first, with half a second
    // for the game to notice.
    void EnterStation() {
        _game->Place({0.8f, 0, 14.5f});
        _game->Look({1.7f, 1, 18.3f});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(1);
    }

    void Leave() {
        _game->Tap("OutsideDecorMiniGameUI._exitButton");
        _game->Wait(1.5);
    }

    // The number counts the shown widgets of that name, so it matches the look's index only for
    // parts that every card has. With look 0 owned, `_buyButton#0` belongs to look 1 and
    // `_buyButton#1` to look 2, while `_selectButton#3` is look 3.
    static std::string Card(std::string_view part, int option) {
        return fmt::format("OutsideDecorUIOptionButton.{}#{}", part, option);
    }

    // The kind must have an object in the scene, as the search result is dereferenced at once. The
    // scene is searched anew at each call, so a check after Restart() doesn't hold on to an object
    // found before it.
    static const OutsideDecorData& Decor(OutsideDecorTypes type) {
        std::vector<OutsideDecorData*> kinds;
        World::Get().Scene().FindBelow(kinds);
        return **std::find_if(kinds.begin(), kinds.end(), [type](const OutsideDecorData* data) {
            return data->Type() == type;
        });
    }

    // Here `option` is a real index into the kind's options, with 0 the look owned from the start;
    // it can't be swapped with the number that Card() takes.
    static const OutsideDecorOption& Option(OutsideDecorTypes type, int option) {
        return Assets::Settings<OutsideDecorSettings>()
            .Decor.GetSettings(SceneNames::Game, type)
            ->Options[option];
    }

    static OutsideDecorTypeSaveData& Chosen(OutsideDecorTypes type) {
        return Record().OutsideDecor.GetTypeData(SceneNames::Game, type);
    }
};

}  // namespace

TEST_F(OutsideDecorTest, ALookIsTriedOnBoughtAndKeptWhileOneOnlyTriedOnGoesBackAtTheExit) {
    using enum OutsideDecorTypes;
    StartWith(0, 0);
    // The money is the price of look 1 plus 7, so a balance of 7 after the purchase proves that
    // the price was taken exactly once.
    StartWith(Option(Fence, 1).Price.Price + 7, 0);
    for (const OutsideDecorTypes type : EnumValues<OutsideDecorTypes>()) {
        EXPECT_EQ(std::tuple(Chosen(type).ChoosenOption, Chosen(type).IsOpen[0],
                             Chosen(type).IsOpen[1], Decor(type).ShownSkin()),
                  std::tuple(0, true, false, 0));
    }
    EnterStation();
    ASSERT_TRUE(IsShown(Card("_buyButton", 0)));
    // Tried on: the fence shows it, and nothing is spent or chosen.
    _game->Tap(Card("_selectButton", 3));
    _game->Wait(0.3);
    EXPECT_EQ(std::tuple(Decor(Fence).ShownSkin(), Chosen(Fence).ChoosenOption), std::tuple(3, 0));
    // Bought: it is owned and chosen at once.
    _game->Tap(Card("_buyButton", 0));
    _game->Wait(0.3);
    EXPECT_EQ(std::tuple(Record().Resources.Money(), Chosen(Fence).IsOpen[1],
                         Chosen(Fence).ChoosenOption, Decor(Fence).ShownSkin()),
              std::tuple(7, true, 1, 1));
    // Compares addresses: the fence must wear the very skin that the settings name, not merely
    // report the right index.
    EXPECT_EQ(&Decor(Fence).ShownLook(), Option(Fence, 1).Skin);
    // The walls are tried on in their own tab, and go back when the player leaves.
    _game->Tap("OutsideDecorMiniGameUI._categoryButtons#2");
    _game->Wait(0.3);
    _game->Tap(Card("_selectButton", 4));
    _game->Wait(0.3);
    EXPECT_EQ(Decor(HouseWalls).ShownSkin(), 4);
    Leave();
    // The fence keeps look 1 because it was bought; the walls fall back from 4 to 0 because look 4
    // was only tried on.
    EXPECT_EQ(std::tuple(Decor(Fence).ShownSkin(), Decor(HouseWalls).ShownSkin()),
              std::tuple(1, 0));
    const OutsideDecorTypeSaveData stored =
        Stored().OutsideDecor.GetTypeData(SceneNames::Game, Fence);
    EXPECT_EQ(std::tuple(stored.IsOpen[1], stored.ChoosenOption), std::tuple(true, 1));
    Restart();
    EXPECT_EQ(Decor(Fence).ShownSkin(), 1);
}

TEST_F(OutsideDecorTest, AShortPlayerIsSentToTheBankAndAnAdUnlocksTheRewardedLook) {
    using enum OutsideDecorTypes;
    StartWith(0, 0);
    EnterStation();
    // Listens only from here on, so the count of 1 belongs to the single tap below.
    Heard shortages{events::OutsideDecorMiniGameUI::OnNotEnoughCurrency};
    _game->Tap(Card("_buyButton", 0));
    _game->Wait(0.5);
    EXPECT_EQ(std::tuple(shortages.Times, Chosen(Fence).IsOpen[1]), std::tuple(1, false));
    EXPECT_TRUE(IsShown("CurrencyShopUI._exitButton"));
    _game->Tap("CurrencyShopUI._exitButton");
    _game->Wait(1);
    // With no ad to be had, nothing changes.
    ASSERT_TRUE(Option(Fence, 2).IsRewarded);
    _game->Set("ads", "none");
    _game->Tap(Card("_buyButton", 1));
    _game->Wait(1);
    EXPECT_FALSE(Chosen(Fence).IsOpen[2]);
    _game->Set("ads", "watch");
    _game->Wait(3);
    // Look 1 is still unowned and holds `_buyButton#0`, so number 1 is again the rewarded look 2.
    _game->Tap(Card("_buyButton", 1));
    _game->Wait(8);
    // The money is still 0: the ad alone opened the look, which is also chosen and worn at once,
    // as after a purchase.
    EXPECT_EQ(std::tuple(Chosen(Fence).IsOpen[2], Chosen(Fence).ChoosenOption,
                         Decor(Fence).ShownSkin(), Record().Resources.Money()),
              std::tuple(true, 2, 2, 0));
}

TEST_F(OutsideDecorTest, TheWindowFitsEveryScreenAndTheHeaviestLooksStayWithinBudget) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        // The size is an option of the start, so it has to be set before StartWith(). The three
        // shapes are 4:3, 16:9 and 21:9.
        _options.App.Engine.Pixels = pixels;
        StartWith(0, 0);
        EnterStation();
        ASSERT_TRUE(IsShown("OutsideDecorMiniGameUI._exitButton"));
        ExpectTidyLayout();
    }
    _options.App.Engine.Pixels = {480, 270};
    // Each of the three kinds wears the last look in its saved list: 3, 3 and 4.
    StartWith(
        0, 0,
        R"(, "OutsideDecor": {"Data": {"0": {"Data": {"0": {"ChoosenOption": 3, "IsOpen": [true, true, true, true]}, "1": {"ChoosenOption": 3, "IsOpen": [true, true, true, true]}, "2": {"ChoosenOption": 4, "IsOpen": [true, true, true, true, true]}}}}})");
    for (const Vec3& place : {Vec3(-28, 0, -28), Vec3(0, 0, 0), Vec3(-8, 0, 12)}) {
        _game->Place(place);
        for (const Vec3& way :
             {Vec3(1, 0, 1), Vec3(-1, -0.3f, 1), Vec3(-1, 0, -1), Vec3(1, 0, -1)}) {
            // Adding the way to the camera's own position makes it a pure direction, the same from
            // each place. Three places by four ways give twelve frames, and each must keep to the
            // budget by itself.
            _game->Look(ThePlayer().Points().CameraPoint->Position() + way);
            const FrameStats stats = _game->Draw().Stats;
            EXPECT_LE(stats.Triangles, 150000u);
        }
    }
}

// An owned look that is not in use has a button of its own that puts it to use.
TEST_F(OutsideDecorTest, AnOwnedLookIsPutToUseByItsButton) {
    using enum OutsideDecorTypes;
    StartWith(0, 0,
              R"(, "OutsideDecor": {"Data": {"0": {"Data": {"0": {"IsOpen": [true, true, true],
                     "ChoosenOption": 1}}}}})");
    EnterStation();
    // The first and the third; the second is in use, and the rest are for sale.
    ASSERT_TRUE(IsShown(Card("_useButton", 1)));
    // Only looks 0 and 2 have the button, as numbers 0 and 1, so there is no number 2.
    EXPECT_FALSE(IsShown(Card("_useButton", 2)));
    _game->Tap(Card("_useButton", 1));
    _game->Wait(0.3);
    EXPECT_EQ(std::tuple(Chosen(Fence).ChoosenOption, Decor(Fence).ShownSkin()), std::tuple(2, 2));
    // Number 1 has moved: look 2 is in use now, and look 1 has gained the button in its stead.
    EXPECT_TRUE(IsShown(Card("_useButton", 1)));
    Leave();
    EXPECT_EQ(Stored().OutsideDecor.GetTypeData(SceneNames::Game, Fence).ChoosenOption, 2);
}

// A fence is long and low, and so is the picture's place on its card: the fence fills its height.
TEST_F(OutsideDecorTest, ALooksPictureFillsItsPlace) {
    StartWith(0, 0);
    EnterStation();
    const ui::Rect place = ui::FindWidget(Card("_picture", 0))->Whole;
    const Picture frame = _game->Draw().Frame;
    // The frame's rows count from the bottom, as the interface's units do.
    const float perUnit = static_cast<float>(frame.Size.y) / ui::Screen::Get().Size().y;
    const auto pixel = [&](float units) { return static_cast<int>(units * perUnit); };
    // A row with the fence in it differs somewhere from the card's face just left of the place.
    int rows = 0;
    for (int y = pixel(place.Min.y); y < pixel(place.Max.y); ++y) {
        // The card's colour is sampled anew in each row, 3 pixels outside the place, so shading
        // from top to bottom doesn't count as a drawing.
        const Vec3 face(frame.At(pixel(place.Min.x) - 3, y));
        bool isDrawn = false;
        for (int x = pixel(place.Min.x); x < pixel(place.Max.x); ++x) {
            // The distance spans three channels together: a difference of 24 in each gives about
            // 41.6 and counts, 23 gives about 39.8 and doesn't.
            isDrawn = isDrawn || glm::distance(Vec3(frame.At(x, y)), face) > 40;
        }
        rows += isDrawn;
    }
    // Both sides are in pixels: a place 100 pixels high needs more than 80 rows with the fence in
    // them.
    EXPECT_GT(rows, 0.8f * perUnit * place.Size().y);
}
