/*
 * Checks what the player's gaze brings up: the button that offers an interaction, the name at the
 * cursor and the outline of a station. Some tests put an item or station of their own in front of
 * the player, while others use the ground and the stations of the scene. What is offered depends
 * on the object's layer and state, on what stands in between, and on events about the backpack,
 * the tool in hand and the tutorial. The display follows the gaze with a delay, so readings are
 * taken after a short wait.
 */
#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/bases/MiniGame.h"
#include "game/bases/Outline.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/treasure/Pickup.h"
#include "game/widgets/Pieces.h"
#include "support/PlayTest.h"

namespace {

// A pickup ruled by one flag. While IsFree is false it calls itself unexcavated and is not ready
// to collect; once true, it is both free and ready. Collecting destroys the object it sits on, and
// a Ref to it then tests false.
class Trinket final : public Pickup {
public:
    Sight Look() const override { return {.Name = "Trinket", .IsUnexcavated = !IsFree}; }
    bool IsReadyToCollect() const override { return IsFree; }
    void Collect() override { Owner().Destroy(); }
    void EnableOutline() override {}
    void DisableOutline() override {}

    bool IsFree = false;
};

class KioskUI final : public MiniGameUI {
public:
    // The member belongs to the base class, so it can only be set in the body and not in an
    // initialiser list.
    explicit KioskUI(ui::Button& exit) { _exitButton = exit; }
};

// A bare station of the Stamina type, from which its wording and price on screen follow. Entering
// always succeeds, and the exit button finishes the game at once, so a test controls both ends of
// a visit.
class Kiosk final : public MiniGame {
public:
    Kiosk(Collider& collider, Outline& outline) : MiniGame(MiniGames::Stamina) {
        // Both belong to the base and are passed in by the test, which attaches them to the object
        // before the kiosk itself.
        _interactionCollider = collider;
        _outline = outline;
    }

    bool TryToEnterMiniGame() override {
        EnterMiniGameSetup();
        return true;
    }

private:
    void OnExitButtonClicked() override { FinishMiniGame(true, 0); }

    MiniGameUI* BuildUI(ui::Canvas& canvas) override {
        // The name given to the button is the one by which the tests find and tap it.
        return &canvas.Attach<KioskUI>(Pieces::GlyphButton(
            canvas, "KioskUI._exitButton", ui::Centered(Vec2(100)), Theme::Red, Glyph::Close));
    }
};

class VisionTest : public PlayTest {
protected:
    // The object floats two units ahead of the player along z, from -1 to 1, with a sphere of
    // radius 0.3 round it. The collider is returned because its Owner gives the object as well.
    Collider& PutInView(Layer layer) {
        Object& object = World::Get().Scene().AddChild("", {0, 0.5f, 1});
        object.SetLayer(layer);
        _game->Place({0, 0, -1});
        _game->Look(object.Position());
        return object.Attach<Collider>(Shape::Sphere(0.3f), Collider::Kind::Passable);
    }

    std::pair<std::string, std::string> ButtonAndCursor() {
        // Half a second lets the gaze and both widgets catch up with whatever the test changed
        // last.
        _game->Wait(0.5);
        return {TextOf("InteractionView"), TextOf("ControlUI._cursorText")};
    }
};

using testing::Pair;

}  // namespace

TEST_F(VisionTest, AnItemIsOfferedOnlyWhenItIsFreeAndCanBeCarried) {
    Start();
    Object& object = PutInView(Layer::Item).Owner();
    object.Tag = GlobalGameTags::CollectableTag;
    // Held as a Ref because the tap below destroys the trinket; a plain reference would be left
    // dangling.
    const Ref<Trinket> trinket = object.Attach<Trinket>();
    trinket->IsFree = true;
    // False means there is no room. The obstacles are then taken away one by one: first the full
    // backpack, then the hoover in hand, until only the shovel remains and the item is offered.
    events::BackpackHandler::OnChangeBackpackStatus.Raise(false);
    EXPECT_THAT(ButtonAndCursor(), Pair("", Localize("Collectable_FullBackpack")));
    events::BackpackHandler::OnChangeBackpackStatus.Raise(true);
    events::ToolHandler::OnActivateToolType.Raise(HandObjectsTypes::Hoover);
    EXPECT_THAT(ButtonAndCursor(), Pair("", "Trinket"));
    events::ToolHandler::OnActivateToolType.Raise(HandObjectsTypes::Shovel);
    EXPECT_THAT(ButtonAndCursor(), Pair("Take", "Trinket"));
    _game->Tap("InteractionView");
    EXPECT_FALSE(trinket);
    // With the item gone, the same gaze goes on to the lawn behind it.
    EXPECT_THAT(ButtonAndCursor(), Pair("Dig", "Lawn"));
}

TEST_F(VisionTest, ABuriedItemSaysSoAndIsNotOffered) {
    Start();
    Object& object = PutInView(Layer::Item).Owner();
    object.Tag = GlobalGameTags::CollectableTag;
    // IsFree starts out false, so a trinket is buried unless a test says otherwise.
    object.Attach<Trinket>();
    EXPECT_THAT(ButtonAndCursor(), Pair("", Localize("Collectable_Unexcavated")));
}

TEST_F(VisionTest, AStationIsOutlinedEnteredAndLeftAndNotReopenedAtOnce) {
    Start(R"("Resources": {"Resources": {"0": 15}})");
    Collider& collider = PutInView(Layer::Interactive);
    auto& outline = collider.Owner().Attach<Outline>();
    auto& kiosk = collider.Owner().Attach<Kiosk>(collider, outline);
    _game->Wait(3);
    EXPECT_TRUE(outline.IsShown());
    EXPECT_THAT(ButtonAndCursor(), Pair("Refill", "Energy stand"));
    EXPECT_EQ(TextOf("InteractionView._buttonPriceText"), "$15");

    _game->Tap("InteractionView");
    EXPECT_TRUE(kiosk.IsEntered());
    // Entering must turn off both the outline and the collider; either one left on fails the
    // check.
    EXPECT_FALSE(outline.IsShown() || collider.IsEnabled());
    _game->Tap("KioskUI._exitButton");
    EXPECT_FALSE(IsShown("KioskUI._exitButton"));
    // The first tap comes about 0.6 after leaving and must do nothing. The second, another 0.6
    // later, must open the station again.
    for (const bool opens : {false, true}) {
        _game->Wait(0.6);
        _game->Tap("InteractionView");
        EXPECT_EQ(kiosk.IsEntered(), opens);
    }
}

TEST_F(VisionTest, PressedAgainstAStationFromAnySideThePlayerStaysClearOfItAndIsOfferedIt) {
    // No break for an ad comes in the long walk round every station.
    Start(
        R"("Stamina": 0.5, "DrillStamina": 0.5, "HooverStamina": 0.5, "Ads": {"IsAdsEnabled": false},
             "Shop": {"Drills": {"IsOpen": [true]}, "Hoovers": {"IsOpen": [true]}})");
    std::vector<MiniGame*> stations;
    World::Get().Scene().FindBelow(stations);
    for (const MiniGame* station : stations) {
        const Object& object = station->Owner();
        if (station->Type() == MiniGames::Rope) {
            continue;
        }
        const Vec3 middle = object.Position() + Axis::Up;
        // From a little beyond its gaze, which holds all of it.
        const Bounds reach = object.Find<Collider>()->Placed().Reach();
        // Half the diagonal of the station's footprint plus 0.6 puts the player outside it on
        // every side. A footprint of 3 by 4 has a diagonal of 5, so the walk starts 3.1 from the
        // middle.
        const float start = glm::length(Vec2(reach.Size().x, reach.Size().z)) / 2 + 0.6f;
        for (int side = 0; side < 8; ++side) {
            SCOPED_TRACE(fmt::format("{} from {} degrees", object.Name, side * 45));
            const float angle = glm::radians(side * 45.0f);
            // Angle 0 lies towards +z and 90 degrees towards +x, with the height left at that of
            // the station.
            _game->Place(object.Position() + start * Vec3(std::sin(angle), 0, std::cos(angle)));
            _game->Look(middle);
            const Vec2 stick = PixelOf("VariableJoystick.background");
            _game->Touch(ui::Screen::Phase::Down, 1, stick);
            // Pushes the stick forward and holds it, so the player walks up to the station and
            // goes on pressing against it.
            _game->Touch(ui::Screen::Phase::Move, 1, stick - Vec2(0, 200));
            _game->Wait(1.2);
            _game->Lift(1);
            // The walk may have slid the player along the station, so the gaze is turned back to
            // its middle.
            _game->Look(middle);
            _game->Wait(0.5);
            // The gaze meets the station a little before its paint, so an eye outside it sees the
            // station whole.
            const Vec3 eye = ThePlayer().Points().CameraPoint->Position();
            // The ray regards the Interactive layer alone, so it tells whether this station, and
            // not a neighbouring one, is the first met on the way to its middle.
            const std::optional<RayHit> gaze =
                Physics::Raycast(eye, glm::normalize(middle - eye), 5, {Layer::Interactive});
            EXPECT_TRUE(gaze && gaze->Target == &object);
            EXPECT_NE(CurrentInteraction(), InteractionTypes::Empty);
        }
    }
}

TEST_F(VisionTest, TheTutorialAllowsOnlyWhatItsStepLists) {
    Start();
    FaceGround();
    // A state that lists no interaction types allows none, so the ground in view is not even named
    // until Dig is listed.
    events::Tutorial::OnStartTutorial.Raise({});
    EXPECT_THAT(ButtonAndCursor(), Pair("", ""));
    events::Tutorial::OnUpdateTutorialState.Raise({.InteractionTypes = {InteractionTypes::Dig}});
    EXPECT_THAT(ButtonAndCursor(), Pair("Dig", "Lawn"));
}

// The cursor names the ground by what it is made of where the gaze meets it, in each location's
// own words, and follows the gaze from one kind to another.
TEST_F(VisionTest, TheCursorNamesTheTurfAndTheStratumInView) {
    Start();
    for (const auto& [location, turf, deeper] :
         {std::tuple{SceneNames::Game, "Lawn", "Clay"},
          std::tuple{SceneNames::Game02, "Snow", "Firn"},
          std::tuple{SceneNames::Game07, "Regolith", "Breccia"}}) {
        SCOPED_TRACE(NameOf(location));
        // Start has already opened the first location, so only the others are travelled to.
        if (location != SceneNames::Game) {
            Travel(location);
        }
        FaceGround();
        EXPECT_THAT(ButtonAndCursor(), Pair("Dig", turf));
        DescendShaft(12);
        // The shaft is 12 deep. The gaze aims one unit below that and a little off the middle, at
        // the ground the shaft has bared.
        _game->Look({0.3f, -13, 0.3f});
        EXPECT_THAT(ButtonAndCursor(), Pair("Dig", deeper));
    }
}

// Between the eye and a kiosk stands a wall of the house, a post, or the kiosk's own counter.
TEST_F(VisionTest, AWallHidesAStationButAPostOrItsOwnBodyDoesNot) {
    struct Case {
        const char* What;
        Vec3 Box;
        bool IsPartOfTheStation;
        bool IsOffered;
    };
    // The wall and the post differ in width, the wall and the counter only in whose child they
    // are. So it takes both a broad shape and a foreign owner to hide the station.
    const Case cases[] = {
        {"a wall", {3, 3, 0.2f}, false, false},
        {"a post", {0.3f, 3, 0.3f}, false, true},
        {"its counter", {3, 3, 0.2f}, true, true},
    };
    Start();
    Collider& collider = PutInView(Layer::Interactive);
    Object& kiosk = collider.Owner();
    kiosk.Attach<Kiosk>(collider, kiosk.Attach<Outline>());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        Object& parent = test.IsPartOfTheStation ? kiosk : World::Get().Scene();
        Object& thing = parent.AddChild("InFront");
        // Zero on z is midway between the player at -1 and the kiosk at 1.
        thing.SetPosition({0, 0.5f, 0});
        thing.Attach<Collider>(Shape::Box(test.Box));
        _game->Wait(0.5);
        EXPECT_EQ(CurrentInteraction() != InteractionTypes::Empty, test.IsOffered);
        // Each thing is cleared away before the next is put up, or a wall left standing would hide
        // the kiosk in the later cases.
        thing.Destroy();
        _game->Wait(0.1);
    }
}

TEST_F(VisionTest, NoStationIsOutlinedThroughWhatStandsBeforeIt) {
    Start();
    std::vector<MiniGame*> stations;
    World::Get().Scene().FindBelow(stations);
    int outlined = 0;
    for (const MiniGame* station : stations) {
        // Stations without an outline are passed over, so the count below makes sure that enough
        // of them were really looked at.
        if (const Outline* outline = station->Owner().Find<Outline>()) {
            EXPECT_EQ(outline->GetMode(), Outline::Mode::OutlineVisible) << station->Owner().Name;
            ++outlined;
        }
    }
    EXPECT_GT(outlined, 10);
}
