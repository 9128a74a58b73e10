/*
 * Runs the whole game for a test through a Driver, and checks what its screen shows. A run is
 * launched over the test's data folder, booted, led about by touches and waits, and stopped; its
 * journal is read before the Driver goes, so a logged error fails the test. The layout checks work
 * on the screen as it stands when they are called: they gather the visible widgets and drawn
 * boxes, leave out what a window covers, and compare the rest as rectangles.
 */
#include "support/PlayTest.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ui/Controls.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/dinosaur/DinosaurCollectablesGenerator.h"
#include "game/treasure/generators/SideGenerators.h"
#include "game/widgets/Theme.h"

namespace {

constexpr const char* PastTheTutorial = R"("Tutorial": {"CurrentState": 14, "IsCompleted": true})";

// The walk starts at the node itself, so a node is within itself.
bool IsWithin(const ui::Node& inner, const ui::Node& outer) {
    for (const ui::Node* node = &inner; node; node = node->ParentNode()) {
        if (node == &outer) {
            return true;
        }
    }
    return false;
}

// A panel with an edge drawn round it: a window's frame, a card, a chip. A ring round a clear
// face, as the tutorial lights a button with, covers nothing and is no box.
struct Box {
    const ui::Panel* Source = nullptr;
    // What a scroll view leaves of it.
    ui::Rect Area;
    // Inside its edge, with the corners rounded.
    ui::Rect Face;
    float Radius = 0;
    int Layer = 0;

    // The face is a core rectangle widened by Radius, and a corner must lie within Radius of that
    // core, give or take half a unit. On a face of 100 by 60 with radius 10 the core reaches 40
    // and 20 from the centre: a corner 48 and 28 away is 11.3 from it and fails, though the plain
    // rectangle holds it; one 47 and 27 away is 9.9 from it and passes. The shape is convex, so
    // four corners inside mean the whole rectangle is.
    bool HasWithinFace(const ui::Rect& rect) const {
        const Vec2 core = glm::max(Face.Size() / 2.0f - Radius, 0.0f);
        for (const Vec2& corner :
             {rect.Min, rect.Max, Vec2(rect.Min.x, rect.Max.y), Vec2(rect.Max.x, rect.Min.y)}) {
            const Vec2 fromCore = glm::max(glm::abs(corner - Face.Center()) - core, 0.0f);
            if (glm::length(fromCore) > Radius + 0.5f) {
                return false;
            }
        }
        return true;
    }
};

void CollectBoxes(const ui::Node& node, int layer, ui::Rect clip, std::vector<Box>& boxes) {
    if (!node.IsVisible()) {
        return;
    }
    const ui::Rect area = node.ScreenRect();
    const auto* panel = dynamic_cast<const ui::Panel*>(&node);
    if (panel && panel->Style.Border > 0 && panel->Style.Face.A > 0 && panel->Alpha() > 0 &&
        !clip.Within(area).IsEmpty()) {
        const float border = panel->Style.Border;
        const ui::Rect face{area.Min + border, area.Max - border};
        // The inner corner's radius is the outer one less the border, from zero up to half the
        // face's shorter side: radius 20 and border 4 on a face of 200 by 24 give min(16, 12) =
        // 12.
        boxes.push_back({.Source = panel,
                         .Area = clip.Within(area),
                         .Face = face,
                         .Radius = std::min(std::max(panel->Style.Radius - border, 0.0f),
                                            std::min(face.Size().x, face.Size().y) / 2),
                         .Layer = layer});
    }
    // Only a node that clips narrows the area for its children; under another they may reach past
    // it and are still collected.
    for (const ui::Node* child : node.ShownChildren()) {
        CollectBoxes(*child, layer, node.Clips ? clip.Within(area) : clip, boxes);
    }
}

// Something in it that is drawn reaches past the area's ends on that axis.
bool ReachesOut(const ui::Node& node, const ui::Rect& area, int axis) {
    // A child that lies inside may have children that do not, so the search goes down until
    // something sticks out. An empty rectangle never counts as out itself, but what it holds is
    // still looked at.
    for (const ui::Node* child : node.ShownChildren()) {
        const ui::Rect rect = child->ScreenRect();
        const bool isOut = !rect.IsEmpty() && (rect.Min[axis] < area.Min[axis] - 0.5f ||
                                               rect.Max[axis] > area.Max[axis] + 0.5f);
        if (child->IsVisible() && (isOut || ReachesOut(*child, area, axis))) {
            return true;
        }
    }
    return false;
}

// Each node in the order it is drawn.
void NumberInPaintOrder(const ui::Node& node, std::map<const ui::Node*, int>& order) {
    // The map's size is the next number, so the first node gets 0, a parent comes before its
    // children, and the count runs on from one canvas to the next.
    order.emplace(&node, static_cast<int>(order.size()));
    for (const ui::Node* child : node.ShownChildren()) {
        NumberInPaintOrder(*child, order);
    }
}

}  // namespace

// A window that opens over others covers what lies below it, by design: what a finger at its
// middle would land on is drawn after it, and is no part of it.
class PlayTest::Cover {
public:
    // The order is taken once, so a Cover holds good only while the screen's nodes stay as they
    // are.
    Cover() {
        for (const ui::Canvas* canvas : ui::Screen::Get().Arranged()) {
            NumberInPaintOrder(*canvas, _order);
        }
    }

    // Judged at the area's middle alone: a node covered at its edge but bare at the centre is not
    // hidden. Both nodes must have been numbered in the constructor, since at() throws for one
    // that was not.
    bool Hides(const ui::Node& node, const ui::Rect& area) const {
        const ui::Node* top = ui::Screen::Get().NodeAt(area.Center());
        return top && !IsWithin(*top, node) && _order.at(top) > _order.at(&node);
    }

private:
    std::map<const ui::Node*, int> _order;
};

void PlayTest::Launch(const std::optional<std::string>& fields) {
    Stop();
    _options.App.Engine.DataFolder = _folder.Path();
    _options.Record = std::nullopt;
    // The first start in an empty folder gets a record too, if only one that is past the tutorial.
    // An empty string still counts as fields, so it begins a record anew, while nullopt leaves a
    // save alone.
    if (fields || !std::filesystem::exists(_folder.Path() + "/save.db")) {
        std::string members = fields.value_or("");
        // The fields are searched as plain text. With "Coins": 5 the record gets the finished
        // tutorial, a comma and then the coins; fields that name "Tutorial" go in unchanged.
        if (members.find(R"("Tutorial")") == std::string::npos) {
            members = PastTheTutorial + (members.empty() ? "" : ", " + members);
        }
        _options.Record = "{" + members + "}";
    }
    _game.emplace(_options);
}

void PlayTest::Start(const std::optional<std::string>& fields) {
    Launch(fields);
    _game->Boot();
}

void PlayTest::Restart() {
    // Quitting comes first, while the Driver still exists; Start then drops it through Stop.
    // Without this call the run would simply be cut off.
    _game->Quit();
    Start();
}

void PlayTest::Stop() {
    if (_game) {
        // Called for its checks, not its sounds: the journal goes with the Driver on the next
        // line.
        SoundsPlayed();
        _game.reset();
    }
}

std::vector<std::string> PlayTest::SoundsPlayed() {
    const Driver::Journal journal = _game->TakeJournal();
    EXPECT_THAT(journal.Errors, testing::IsEmpty());
    EXPECT_THAT(journal.MissingTexts, testing::IsEmpty());
    return journal.Sounds;
}

// An installed bone is also a found one. With 2 installed and 1 found, bones 0 and 1 have both
// marks, bone 2 is found alone and the rest have neither. The result is a bare member without
// outer braces, ready to be passed to Start.
std::string PlayTest::SkeletonOf(int installed, int found) {
    std::vector<std::string> bones;
    for (int number = 0; number < GlobalConstants::MaxDinosaurBones; ++number) {
        bones.push_back(fmt::format(R"({{"Found": {}, "Install": {}}})",
                                    number < installed + found ? 1 : 0,
                                    number < installed ? 1 : 0));
    }
    return fmt::format(R"("Dinosaurs": {{"Dinosaurs": {{"0": {{"Bones": [{}]}}}}}})",
                       fmt::join(bones, ", "));
}

// Reads the store and not the running game's data. With nothing saved, an empty object is parsed
// instead.
SaveData PlayTest::Stored() {
    return SaveData::FromJson(SaveStore::Get().Load(SaveSystem::FileName).value_or("{}"));
}

std::string PlayTest::TextOf(std::string_view widget) {
    const std::optional<ui::Widget> found = ui::FindWidget(widget);
    return found ? found->Text : "(hidden)";
}

// A widget that is not shown makes value() throw, which ends the test there instead of touching a
// wrong spot.
Vec2 PlayTest::PixelOf(std::string_view widget) {
    return ui::Screen::Get().ToPixels(ui::FindWidget(widget).value().Area.Center());
}

void PlayTest::ExpectTidyLayout() {
    const std::vector<ui::Widget> widgets = ui::VisibleWidgets();
    // A tenth of a unit on each side allows for rounding.
    const ui::Rect screen{Vec2(-0.1f), ui::Screen::Get().Size() + 0.1f};
    // A joystick takes touches but is held to neither the size nor the overlap rule for buttons.
    const auto isButton = [](const ui::Widget& widget) {
        return widget.IsInteractable && !widget.Name.ends_with("Joystick");
    };
    // A button on a panel that scrolls by a drag lies on it by design.
    const auto isWithin = [](const ui::Widget& inner, const ui::Widget& outer) {
        for (const ui::Node* node = inner.Source; node; node = node->ParentNode()) {
            if (node == outer.Source) {
                return true;
            }
        }
        return false;
    };
    // A window that opens over others covers what lies below it, by design.
    const auto isCovered = [](const ui::Widget& widget) { return !ui::IsReachable(widget); };
    // The controls of play, which nothing that leads the way may cover. A window's buttons are not
    // among them: the window lies over the pointers.
    const auto isControlOfPlay = [&](const ui::Widget& widget) {
        const ui::Node* root = widget.Source;
        while (root->ParentNode()) {
            root = root->ParentNode();
        }
        // A root that is no canvas is treated as a menu, and so is not one of the layers of play.
        const auto* canvas = dynamic_cast<const ui::Canvas*>(root);
        const int order = canvas ? canvas->Order() : CanvasOrder::Menu;
        const bool isOfPlay = order == CanvasOrder::Controls || order == CanvasOrder::Hud ||
                              order == CanvasOrder::Counters;
        return isOfPlay && !isCovered(widget) &&
               (isButton(widget) || widget.Name == "VariableJoystick.background");
    };
    for (const ui::Widget& widget : widgets) {
        SCOPED_TRACE(widget.Name);
        EXPECT_FALSE(widget.Overflows);
        // Cutting the area to the screen leaves it unchanged only if it lies wholly inside.
        EXPECT_EQ(widget.Area.Within(screen), widget.Area);
        if (widget.Name.starts_with("Pointer._")) {
            for (const ui::Widget& other : widgets) {
                const bool isSaid = other.Name == "ControlUI._cursorText" && !other.Text.empty();
                EXPECT_TRUE(!(isControlOfPlay(other) || isSaid) ||
                            other.Area.Within(widget.Area).IsEmpty())
                    << other.Name;
            }
        }
        if (isButton(widget)) {
            EXPECT_GE(std::min(widget.Whole.Size().x, widget.Whole.Size().y), 95.9f);
            // Two buttons may overlap if one holds the other or if either is out of reach. Each
            // pair is met twice, once from either side.
            for (const ui::Widget& other : widgets) {
                EXPECT_TRUE(&other == &widget || !isButton(other) || isWithin(widget, other) ||
                            isWithin(other, widget) || isCovered(other) || isCovered(widget) ||
                            other.Area.Within(widget.Area).IsEmpty())
                    << other.Name;
            }
        }
    }
    ExpectNoBoxOverAFrameOrTitle(widgets);
    ExpectScrollBarsWhereListsGoOn(widgets);
}

// A list shows its bar exactly when something in it is cut off at its edge.
void PlayTest::ExpectScrollBarsWhereListsGoOn(const std::vector<ui::Widget>& widgets) {
    for (const ui::Widget& list : widgets) {
        const auto* view = dynamic_cast<const ui::ScrollView*>(list.Source);
        if (!view) {
            continue;
        }
        // A row is measured along x and any other list along y. The comparison fails both for a
        // bar with nothing cut off and for a cut list without one.
        const bool isCutOff = ReachesOut(view->Content(), list.Whole, view->IsRow() ? 0 : 1);
        EXPECT_EQ(view->ShowsBar(), isCutOff) << list.Name;
    }
}

// A box of a layer above a window, such as a counter of the HUD over a shop, lies wholly outside
// each of the window's boxes or wholly on its face, and never over one of its words.
void PlayTest::ExpectNoBoxOverAFrameOrTitle(const std::vector<ui::Widget>& widgets) {
    const Cover cover;
    std::vector<Box> boxes;
    for (const ui::Canvas* canvas : ui::Screen::Get().Arranged()) {
        // The clip starts out boundless, so nothing is cut until a node that clips is met.
        CollectBoxes(*canvas, canvas->Order(), {Vec2(-Infinity), Vec2(Infinity)}, boxes);
    }
    // Covered boxes go before any are paired, or one beneath an open window would be held against
    // boxes nobody sees it with.
    std::erase_if(boxes, [&](const Box& box) { return cover.Hides(*box.Source, box.Area); });
    // The stations' windows and the bank, which the counters stand over.
    const auto isWindowLayer = [](int layer) {
        return layer >= CanvasOrder::Station && layer < CanvasOrder::Counters;
    };
    const auto layerOf = [](const ui::Node& node) {
        const ui::Node* root = &node;
        while (root->ParentNode()) {
            root = root->ParentNode();
        }
        // Casting to a reference throws if the topmost parent is not a canvas, so a title has to
        // belong to one.
        return dynamic_cast<const ui::Canvas&>(*root).Order();
    };
    for (const Box& box : boxes) {
        for (const Box& frame : boxes) {
            // The box must be on a strictly higher layer, so boxes of one layer are never compared
            // and a pair is judged once, from its upper side.
            if (!isWindowLayer(frame.Layer) || box.Layer <= frame.Layer ||
                box.Area.Within(frame.Area).IsEmpty()) {
                continue;
            }
            // Either the upper box sits wholly on the frame's face, or its own face takes in the
            // whole frame. One that straddles the edge does neither.
            EXPECT_TRUE(frame.HasWithinFace(box.Area) || box.HasWithinFace(frame.Area))
                << WidgetNameOf(*box.Source) << " lies over the edge of "
                << WidgetNameOf(*frame.Source);
        }
        for (const ui::Widget& title : widgets) {
            const int layer = layerOf(*title.Source);
            if (!isWindowLayer(layer) || box.Layer <= layer || title.Text.empty() ||
                title.Area.Within(box.Area).IsEmpty() || cover.Hides(*title.Source, title.Area)) {
                continue;
            }
            // By this point the two overlap, so a word cut by the box's edge or rounded corner
            // fails, while one wholly inside its face passes.
            EXPECT_TRUE(box.HasWithinFace(title.Area))
                << WidgetNameOf(*box.Source) << " lies over " << title.Name;
        }
    }
}

std::string PlayTest::WidgetNameOf(const ui::Node& node) {
    for (const ui::Node* named = &node; named; named = named->ParentNode()) {
        if (!named->Name.empty()) {
            return named->Name;
        }
    }
    return "a box";
}

// The side generators are found on the main generator's object and used unchecked, so the game has
// to be booted first.
void PlayTest::QuietSideFinds() {
    const Object& generators = CollectablesGenerator::Instance()->Owner();
    generators.Find<HardCurrencyCollectablesGenerator>()->SetEnabled(false);
    generators.Find<GiftBoxCollectablesGenerator>()->SetEnabled(false);
    generators.Find<DinosaurCollectablesGenerator>()->SetEnabled(false);
}

void PlayTest::QuietFinds() {
    QuietSideFinds();
    CollectablesGenerator::Instance()->SetEnabled(false);
}

void PlayTest::FaceGround() {
    _game->Place({0, 0, -1.5f});
    _game->Look({0, 0, 0});
    _game->Wait(0.3);
}

void PlayTest::Dig() {
    _game->Tap("InteractionView");
    _game->Wait(0.65);
}

float PlayTest::DigSize(Vec3 spot) {
    // Stays 0 if the swing digs nothing; after several digs it holds the last one's size.
    float size = 0;
    const Subscription heard = events::TerrainDigRuntime::OnDig.Subscribe(
        [&](HandObjectsTypes, Vec3, Vec3, float digSize) { size = digSize; });
    _game->Place(spot + Vec3(0, 0, -1.5f));
    _game->Look(spot);
    _game->Wait(0.3);
    Dig();
    return size;
}

// Walks by way of a point between, then looks 3 units further along z from where it stops, so the
// tap comes with the shop's spot in view.
void PlayTest::EnterShop() {
    _game->Walk({2, 9});
    _game->Walk({4.4f, 12.6f});
    _game->Look({4.4f, 1.3f, 15.6f});
    _game->Wait(0.6);
    _game->Tap("InteractionView");
    _game->Wait(0.6);
}

void PlayTest::LeaveShop() {
    _game->Tap("ShopUI._exitButton");
    _game->Wait(1.5);
}

// The centres go down in half steps and stop 1 short of the depth, as each carve has size 1: a
// depth of 3 carves at 0, -0.5, -1, -1.5 and -2. A depth below 1 carves nothing. The waits let the
// player fall as the ground goes.
void PlayTest::DescendShaft(float depth) {
    _game->Place({0, 0, 0});
    for (float y = 0; y <= depth - 1; y += 0.5f) {
        _game->Carve({0, -y, 0}, 1);
        _game->Wait(0.15);
    }
    _game->Wait(1);
}

void PlayTest::Travel(SceneNames location) {
    // Raised directly, so the panel need not be open.
    events::LocationPanel::OnTransferButton.Raise(location);
    _game->Boot();
}

// The first half second, when the player gets going, is left out. The measured stretch lasts one
// second, so the distance covered is already the speed. The finger is lifted and the player given
// time to stop before the next step of a test.
float PlayTest::WalkingSpeed() {
    _game->Place({-8, 0, -8});
    const Vec2 stick = PixelOf("VariableJoystick.background");
    _game->Touch(ui::Screen::Phase::Down, 0, stick);
    _game->Touch(ui::Screen::Phase::Move, 0, stick + Vec2(31, -97));
    _game->Wait(0.5);
    const Vec3 before = Feet();
    _game->Wait(1);
    _game->Lift(0);
    const float speed = glm::distance(before, Feet());
    _game->Wait(0.5);
    return speed;
}
