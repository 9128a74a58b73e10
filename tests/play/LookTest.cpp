/*
 * Looks at the game as a player would see it, in two ways. Some tests draw frames and check
 * colours, outlines, and the number of draw calls and triangles; the others open window after
 * window and check the layout or that texts fit their boxes. Screen size, language and offers are
 * set in _options before Start or Launch, and the loops start the game anew for each screen shape
 * or language. Windows are opened through taps where possible and by raising events where play
 * would take too long, with waits between to let them settle. A window must be closed before the
 * next station can be used, so the order of the taps matters.
 */
#include <fmt/format.h>

#include "game/bases/Outline.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Settings.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/treasure/dinosaur/DinosaurStation.h"
#include "support/PlayTest.h"

namespace {

class LookTest : public PlayTest {
protected:
    // The mean colour about a point of the frame, given from 0 to 1 with y up.
    static Vec3 ColorAt(const Picture& frame, Vec2 place) {
        // Turns the fraction into a pixel: {0.2, 0.93} of 480 by 270 is pixel (96, 251).
        const Int2 center(place * Vec2(frame.Size));
        Vec3 sum{0};
        // A square of 20 by 20 pixels, with offsets from -10 to 9 each way, so that one odd pixel
        // cannot decide the result. The point must lie at least 10 pixels inside the frame: row
        // 251 of 270 reaches up to row 260.
        for (int i = 0; i < 400; ++i) {
            sum += Vec3(frame.At(center.x + i % 20 - 10, center.y + i / 20 - 10));
        }
        return sum / 400.0f;
    }

    void ExpectWithinBudgetAllRound() {
        // Four diagonal directions, two of them level, one a little downwards and one steeply
        // upwards. They are added to the camera's position, so they hold wherever the player
        // stands.
        for (const Vec3& way :
             {Vec3(1, 0, 1), Vec3(-1, -0.3f, 1), Vec3(-1, 0, -1), Vec3(1, 4, -1)}) {
            _game->Look(ThePlayer().Points().CameraPoint->Position() + way);
            const FrameStats stats = _game->Draw().Stats;
            EXPECT_LE(stats.DrawCalls, 150);
            EXPECT_LE(stats.Triangles, 150000u);
        }
    }

    // Each widget that shows sets its text within its box.
    static void ExpectNothingOverflows(std::string_view where) {
        // Only widgets visible at this moment are looked at, so a window must have opened before
        // the call, and a page never shown is never checked.
        for (const ui::Widget& widget : ui::VisibleWidgets()) {
            EXPECT_FALSE(widget.Overflows)
                << where << ": " << widget.Name << " \"" << widget.Text << "\"";
        }
    }

    // The button's name doubles as the label of a failure, which tells which page the overflowing
    // text was on.
    void OpenAndCheck(const std::string& button, float wait = 0.5f) {
        _game->Tap(button);
        _game->Wait(wait);
        ExpectNothingOverflows(button);
    }

    // Stands before a station, opens it and goes through its tabs.
    void VisitStation(Vec3 stand, Vec3 look, const std::string& exit, const std::string& tabs = "",
                      int tabCount = 0) {
        // The place and the look must bring the station within reach, as the tap on
        // InteractionView depends on what the player faces.
        _game->Place(stand);
        _game->Look(look);
        _game->Wait(0.3);
        OpenAndCheck("InteractionView", 1);
        for (int tab = 0; tab < tabCount; ++tab) {
            OpenAndCheck(fmt::format("{}#{}", tabs, tab), 0.1f);
        }
        _game->Tap(exit);
        // A station does not answer right after its window closes, so time is allowed before the
        // next visit.
        _game->Wait(1.5);
    }
};

}  // namespace

TEST_F(LookTest, TheYardIsBrightTheDepthsAreDimAndBothAreWithinBudget) {
    // A small frame is enough for colours and counts and keeps the many draws cheap. It must be
    // set before Start.
    _options.App.Engine.Pixels = {480, 270};
    // Neither the pointer to the radar nor the lesson on the rope lies over the picture.
    Start(R"("RadarIsOpen": true, "GetOutTutorialCompleted": true)");
    for (const QualityTypes quality : EnumValues<QualityTypes>()) {
        Settings::UpdateQuality(quality);
        events::PauseUI::OnQualityButtonClick.Raise();
        const Picture frame = _game->Draw().Frame;
        const Vec3 sky = ColorAt(frame, {0.2f, 0.93f});
        const Vec3 turf = ColorAt(frame, {0.55f, 0.3f});
        // Blue has to be both strong and well ahead of red: with red at 100 it must exceed 180,
        // with red at 160 it must exceed 200. The turf's green is held against its blue in the
        // same way.
        EXPECT_GT(sky.b, std::max(sky.r + 40, 180.0f));
        EXPECT_GT(turf.g, std::max(turf.b + 60, 150.0f));
    }
    for (const QualityTypes quality : {QualityTypes::High, QualityTypes::Low}) {
        Settings::UpdateQuality(quality);
        events::PauseUI::OnQualityButtonClick.Raise();
        for (const Vec3& place : {Vec3(-28, 0, -28), Vec3(0, 0, 0)}) {
            _game->Place(place);
            ExpectWithinBudgetAllRound();
        }
    }
    DescendShaft(100);
    ExpectWithinBudgetAllRound();
    _game->Look(Feet() + Vec3(1, 1, 0));
    const Vec3 wall = ColorAt(_game->Draw().Frame, {0.4f, 0.6f});
    // The sum of three channels can reach 765, so these bounds ask for a mean between 20 and 100
    // per channel: dim, but not black.
    EXPECT_THAT(wall.r + wall.g + wall.b, testing::AllOf(testing::Gt(60), testing::Lt(300)));
}

TEST_F(LookTest, EveryLocationIsWithinBudgetFromTheMiddleAndTheCorner) {
    _options.App.Engine.Pixels = {480, 270};
    Start(R"("RadarIsOpen": true, "GetOutTutorialCompleted": true)");
    Settings::UpdateQuality(QualityTypes::High);
    events::PauseUI::OnQualityButtonClick.Raise();
    for (const SceneNames location : EnumValues<SceneNames>()) {
        SCOPED_TRACE(NameOf(location));
        // The game starts in Game, so only the other scenes need a journey.
        if (location != SceneNames::Game) {
            Travel(location);
        }
        for (const Vec3& place : {Vec3(-28, 0, -28), Vec3(0, 0, 0)}) {
            _game->Place(place);
            ExpectWithinBudgetAllRound();
        }
    }
}

TEST_F(LookTest, AnOutlineShowsInTheOpenOrThroughTheGroundAsItsModeSays) {
    using enum Outline::Mode;
    _options.App.Engine.Pixels = {480, 270};
    Start();
    // Standing on the z axis and looking at the origin puts the barrel in the middle of the
    // picture, where showsAt searches.
    _game->Place({0, 0, -3});
    _game->Look(Vec3(0));
    Object& barrel = World::Get().Scene().AddChild("Barrel");
    barrel.Attach<MeshRenderer>(Model::Named("barrel"));
    auto& outline = barrel.Attach<Outline>();
    // Woken only after both the mesh and the outline are attached, so that they start together.
    barrel.Wake();
    outline.SetColor(Color::Hex(0xFF00FF));
    outline.SetWidth(16);
    outline.EnableOutline();
    // Moves the barrel, ticks once so that the new place takes effect, then searches the middle
    // column of the picture for the outline's colour. A single pixel is enough.
    const auto showsAt = [&](float height) {
        barrel.SetPosition({0, height, 0});
        _game->Tick();
        const Picture frame = _game->Draw().Frame;
        int magenta = 0;
        for (int y = 0; y < frame.Size.y; ++y) {
            // Adds 1 for each pixel of exactly pure magenta. A blended or shaded outline would not
            // count, and no other thing in view may have this colour.
            magenta += Vec3(frame.At(frame.Size.x / 2, y)) == Vec3(255, 0, 255);
        }
        return magenta > 0;
    };
    // Each row is a mode, whether it shows with the barrel above ground, and whether it shows
    // through the ground. OutlineHidden and SilhouetteOnly are expected to agree here, since only
    // visibility is tested and not the shape.
    for (const auto& [mode, inTheOpen, buried] : {std::tuple{OutlineAll, true, true},
                                                  {OutlineVisible, true, false},
                                                  {OutlineHidden, false, true},
                                                  {SilhouetteOnly, false, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        outline.SetMode(mode);
        // At 0.3 the barrel stands in the open; at -1.5 the ground lies between it and the camera.
        EXPECT_EQ(showsAt(0.3f), inTheOpen);
        EXPECT_EQ(showsAt(-1.5f), buried);
    }
}

TEST_F(LookTest, NothingOverflowsOverlapsOrLeavesTheScreen) {
    // Narrow, usual and very wide screens, with ratios of about 1.33, 1.78 and 2.33. Panels
    // anchored to opposite sides come closest on the first.
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        _options.App.Engine.Pixels = pixels;
        Launch(
            R"("Tutorial": {"IsCompleted": true}, "Stamina": 0, "RadarIsOpen": true, "Shop": {"Hats": {"ChoosenModel": 0}},
               "Resources": {"Collectables": {"golden_crown": 4, "tin_cup": 3, "jade_frog": 2, "brass_compass": 1}})");
        _game->Wait(1);
        // Checked before Boot, so the screen that stands until then is covered as well.
        ExpectTidyLayout();
        _game->Boot();
        // The count of keys, beside the thought that a chest wants one.
        events::Chest::OnDontHaveKey.Raise();
        _game->Wait(0.5);
        ASSERT_TRUE(IsShown("ChestKeysPanel._keysAmount#2"));
        ExpectTidyLayout();
        // The pointer to the energy stand keeps off the controls wherever the stand lies.
        const Vec3 eye = ThePlayer().Points().CameraPoint->Position();
        const Vec3 toStand = YardPlan::Find("StaminaStation").At - eye;
        // The height is dropped before normalizing, so that way is a level direction of length 1
        // and the turns below do not depend on how high the stand is.
        const Vec3 way = glm::normalize(Vec3(toStand.x, 0, toStand.z));
        // A quarter turn from way on the level: (0, 0, 1) gives (1, 0, 0).
        const Vec3 right{way.z, 0, -way.x};
        const Vec3 up{0, 2, 0};
        // Behind, to both sides, and tilted up and down ahead and to the sides. As up is 2 long
        // against a level part of 1, the tilt is about 63 degrees, which sends the pointer to the
        // edges of the screen.
        for (const Vec3& look : {-way, right, -right, way + up, way - up, right + up, right - up,
                                 up - right, -up - right}) {
            _game->Look(eye + look);
            _game->Wait(0.1);
            ExpectTidyLayout();
        }
        DescendShaft(5);
        _game->Look(Feet());
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("ExitRopeButton._button");
        // Caught soon after the tap, while the change is still fresh, and not only once all has
        // settled.
        _game->Wait(0.55);
        ExpectTidyLayout();
        _game->Wait(8);
        _game->Tap("GameUI._pauseButton");
        // The order is needed: the stuck button brings up the confirmation, and its No button
        // leads back to the menu, where Continue can be tapped.
        for (const char* button : {"PauseUI._settingsButton", "PauseUI._aboutButton",
                                   "PauseUI._stuckButton", "ConfirmationWindow._noButton"}) {
            SCOPED_TRACE(button);
            _game->Tap(button);
            _game->Wait(0.5);
            ExpectTidyLayout();
        }
        _game->Tap("PauseUI._continueButton");
        _game->Wait(10);
        _game->Place({-7, 0, 12.6f});
        _game->Look({-7, 1.2f, 15.4f});
        _game->Wait(1);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("SellingUI._exitButton");
        _game->Wait(1.5);

        // Every tab of the tool shop, the info window and the bank.
        EnterShop();
        for (int tab = 0; tab < 10; ++tab) {
            _game->Tap(fmt::format("ShopUI._categoriesButtons#{}", tab));
            _game->Wait(0.5);
            SCOPED_TRACE(tab);
            ExpectTidyLayout();
        }
        // The loop ends on the tenth tab, so the first is chosen again to reach an upgrade panel's
        // info button.
        _game->Tap("ShopUI._categoriesButtons#0");
        _game->Tap("ShopUpgradePanel._infoButton#0");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("ShopInfoWindow._closeButton");
        _game->Wait(0.5);
        LeaveShop();
        // Raising the shortage opens the currency shop without having to fail a purchase.
        events::Shop::OnNotEnoughCurrency.Raise(ResourceTypes::HardCurrency);
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("CurrencyShopUI._exitButton");
        _game->Wait(0.5);

        _game->Place({-12, 0, 9});
        _game->Look({-15.5f, 1.2f, 12});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(1);
        ExpectTidyLayout();
        _game->Tap("ChangeLocationUI._exitButton");
        _game->Wait(1.5);

        // The drilling rig's launch window, with its watch-ad buttons.
        Record().DrillingRig.GetSaveData(SceneNames::Game).State =
            DrillingRigStates::WaitingForActivate;
        _game->Place({-10.4f, 0.3f, -4});
        _game->Look({-12.6f, 0.8f, -4});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(1);
        // Asserted first, since a tidy layout would prove nothing if the rig's window had not
        // opened.
        ASSERT_TRUE(IsShown("DrillingRigStationUI._bunkerButtonPowerful"));
        ExpectTidyLayout();
    }
}

// The windows of tasks, levels, skills and daily rewards, on each shape of screen.
TEST_F(LookTest, TheRewardWindowsAreTidy) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(pixels.x);
        _options.App.Engine.Pixels = pixels;
        // A record with all five tasks complete and far more experience than the next level should
        // need, so that both claim buttons are there from the start.
        Start(R"("Tasks": {"State": 2, "LastDay": "2026-01-15T10:00:00",
                 "Tasks": [{"IsComplete": true}, {"IsComplete": true}, {"IsComplete": true},
                           {"IsComplete": true}, {"IsComplete": true}],
                 "Reward": {"Type": 1, "Value": 1.3, "RewardTimer": 900}},
               "PlayerLevel": {"Exp": 10000, "Level": 8})");
        _game->Wait(2);
        ExpectTidyLayout();
        _game->Tap("TaskPanel._claimButton");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("TaskRewardWindow._claimButton");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("PlayerLevelPanel._levelUpButton");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("LevelUpWindow._claimButton");
        _game->Wait(0.5);
        // The claimed level brings a point; placing it shows the skills window in its changed
        // state before it is confirmed and closed.
        _game->Tap("SkillPanel._plusButton#0");
        ExpectTidyLayout();
        _game->Tap("SkillsWindow._claimButton");
        _game->Wait(0.5);
        _game->Tap("ControlUI._dailyRewardButton");
        _game->Wait(0.5);
        _game->Tap("DailyRewardCell._button#20");
        _game->Wait(0.3);
        ExpectTidyLayout();
    }
}

// The choice of seed, and the HUD's seed counts and effect timers, on each shape of screen.
TEST_F(LookTest, TheGardensWindowAndTimersAreTidy) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(pixels.x);
        _options.App.Engine.Pixels = pixels;
        // The counts mix two digits, one digit and none, and all six timers run at once, which
        // fills the HUD the most. The last kind has 7 seeds, so its button, #5, can be tapped
        // below.
        Start(R"("Ads": {"IsAdsEnabled": false},
                 "Plants": {"Seeds": [12, 0, 3, 1, 0, 7], "ConsumedTimers": [600, 300, 90, 1200, 60, 30]})");
        _game->Wait(1.5);
        ExpectTidyLayout();
        _game->Place({-21.3f, 0, -4.95f});
        _game->Look({-21.3f, 0.3f, -7.55f});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(1);
        ASSERT_TRUE(IsShown("PlantCellMiniGameUI._exitButton"));
        ExpectTidyLayout();
        _game->Tap("PlantSeedPanel._plantButton#5");
        _game->Wait(1);
        ExpectTidyLayout();
    }
}

// The album with found and unfound finds, a find up close and the album's reward; the skeleton's
// stand while a bone is laid, in its watch view and with its reward.
TEST_F(LookTest, TheAlbumAndTheSkeletonStandAreTidy) {
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(pixels.x);
        _options.App.Engine.Pixels = pixels;
        Start(R"("CollectablesAlbum": {"Collected": [1, 2, 3, 70, 71, 72, 73, 74, 75, 76]}, )" +
              SkeletonOf(GlobalConstants::MaxDinosaurBones - 1, 1));
        _game->Place({-1, 0, 18.6f});
        _game->Walk({-1, 25.4f});
        _game->Wait(1);
        _game->Place({-1.2f, 0, 24.6f});
        _game->Look({-2.75f, 1, 25.2f});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
        ExpectTidyLayout();
        // The completed collection's notice lies over the album and has to be dismissed before a
        // cell can be tapped.
        _game->Tap("CollectionCompleteWindow._button");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("CollectionAlbumCell._button#1");
        _game->Wait(0.5);
        ExpectTidyLayout();
        _game->Tap("CollectionAlbumInfoWindow._closeButton");
        _game->Wait(0.5);
        _game->Tap("CollectionAlbumStationUI._exitButton");
        _game->Wait(2);
        _game->Walk({-1, 18.6f});
        _game->Wait(1);

        _game->Place({17, 0, -14});
        _game->Look({20, 1.2f, -17});
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(1);
        ExpectTidyLayout();
        std::vector<DinosaurStation*> stations;
        World::Get().Scene().FindBelow(stations);
        DinosaurStation& station = *stations.at(0);
        // The handler is given the offset from where the bone is to where it belongs, as if it had
        // been dragged exactly home: from x 0.25 to a default of 1 the offset is 0.75.
        station.OnPlaceSignal(station.ActiveBoneDefaultPosition() -
                              station.ActiveBone()->LocalPosition());
        _game->Wait(1.5);
        ExpectTidyLayout();
        // The stand goes on changing by itself after the bone is laid, so it is checked at 1.5 and
        // again at 4.
        _game->Wait(2.5);
        ExpectTidyLayout();
    }
}

// A window of each family of offers, the pop-up button and the purchase notice, on each shape of
// screen.
TEST_F(LookTest, TheOfferWindowsAreTidy) {
    // Offers are switched on for this test, and must be before Start, which brings them up by
    // itself.
    _options.Offers = true;
    for (const Int2& pixels : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(pixels.x);
        _options.App.Engine.Pixels = pixels;
        // Three starts with different records bring three families: an unfinished tutorial the
        // initial offer, a playtime of 700 the smart offer, and an empty addition the starter
        // offer.
        Start(R"("Tutorial": {"CurrentState": 0, "IsCompleted": false})");
        _game->Wait(2);
        ExpectTidyLayout();
        _game->Tap("InitialOfferUI._buyButton");
        _game->Wait(1.5);
        ExpectTidyLayout();

        Start(R"("Analytics": {"Playtime": 700})");
        _game->Wait(2.5);
        ExpectTidyLayout();
        _game->Tap("SmartOffersUI._closeButton");
        _game->Wait(0.5);
        ExpectTidyLayout();

        Start("");
        _game->Wait(3.5);
        ExpectTidyLayout();
        _game->Tap("StarterOffersUI._closeButton");
        // The pause menu is the way to the window for removing ads, the last one checked.
        _game->Tap("GameUI._pauseButton");
        _game->Tap("PauseUI._removeAdsButton");
        _game->Wait(1.5);
        ExpectTidyLayout();
    }
}

// Every starter offer, as its pop-up button brings it back, in every language.
TEST_F(LookTest, EveryStarterOfferFitsItsTextsInEveryLanguage) {
    _options.Offers = true;
    for (const Languages language : EnumValues<Languages>()) {
        SCOPED_TRACE(NameOf(language));
        // The language is given by the enum value's own name and read at the start, so each
        // language needs a fresh Start.
        _options.App.Locale.Language = std::string(NameOf(language));
        Start("");
        _game->Wait(3.5);
        // The starter offer that came up by itself is closed first, so that each one below is
        // opened by its event alone.
        _game->Tap("StarterOffersUI._closeButton");
        _game->Wait(0.5);
        for (const StarterOfferType offer : EnumValues<StarterOfferType>()) {
            events::OfferPopupButton::OnOfferPopupCallStarterOffer.Raise(offer);
            _game->Wait(0.5);
            // An offer that does not come up for this record is passed over, as a tap on a missing
            // close button would fail.
            if (IsShown("StarterOffersUI._closeButton")) {
                ExpectNothingOverflows(NameOf(offer));
                _game->Tap("StarterOffersUI._closeButton");
                _game->Wait(0.5);
            }
        }
    }
}

// The HUD, the pause menu's pages, the shops, the stall, the trips board, the yard's and the
// house's styles, in every language.
TEST_F(LookTest, EveryMainWindowFitsItsTextsInEveryLanguage) {
    for (const Languages language : EnumValues<Languages>()) {
        SCOPED_TRACE(NameOf(language));
        _options.App.Locale.Language = std::string(NameOf(language));
        // Money, hard currency and finds in the record give the HUD and the stall some amounts to
        // show beside their texts.
        Start(R"("Resources": {"Resources": {"0": 3000, "1": 20},
                               "Collectables": {"golden_crown": 4, "tin_cup": 3}})");
        ExpectNothingOverflows("HUD");
        _game->Tap("GameUI._pauseButton");
        for (const char* page : {"PauseUI._settingsButton", "PauseUI._aboutButton",
                                 "PauseUI._stuckButton", "ConfirmationWindow._noButton"}) {
            OpenAndCheck(page);
        }
        _game->Tap("PauseUI._continueButton");
        _game->Wait(0.5);
        _game->Place({4.4f, 0, 12.6f});
        _game->Look({4.4f, 1.3f, 15.6f});
        _game->Wait(0.3);
        _game->Tap("InteractionView");
        _game->Wait(0.6);
        // The tabs get only 0.1 each, as there are ten of them in every language.
        for (int tab = 0; tab < 10; ++tab) {
            OpenAndCheck(fmt::format("ShopUI._categoriesButtons#{}", tab), 0.1f);
        }
        _game->Tap("ShopUI._categoriesButtons#0");
        OpenAndCheck("ShopUpgradePanel._infoButton#0");
        _game->Tap("ShopInfoWindow._closeButton");
        _game->Wait(0.5);
        _game->Tap("ShopUI._exitButton");
        _game->Wait(1.5);
        events::Shop::OnNotEnoughCurrency.Raise(ResourceTypes::HardCurrency);
        _game->Wait(0.5);
        ExpectNothingOverflows("CurrencyShopUI");
        _game->Tap("CurrencyShopUI._exitButton");
        _game->Wait(0.5);
        VisitStation({-7, 0, 12.6f}, {-7, 1.2f, 15.4f}, "SellingUI._exitButton");
        VisitStation({-12, 0, 9}, {-15.5f, 1.2f, 12}, "ChangeLocationUI._exitButton");
        // This station alone has categories, and its three buttons, #0 to #2, are gone through
        // before it is closed.
        VisitStation({1.7f, 0, 15.8f}, {1.7f, 1, 18.3f}, "OutsideDecorMiniGameUI._exitButton",
                     "OutsideDecorMiniGameUI._categoryButtons", 3);
        // The way into the house is walked, from z 18.6 to 26, and only then does VisitStation
        // place the player before the station inside.
        _game->Place({-1, 0, 18.6f});
        _game->Walk({-1, 26});
        VisitStation({-1, 0, 26.2f}, {-1, 0.5f, 28.2f}, "HouseDecorMiniGameUI._exitButton");
    }
}
