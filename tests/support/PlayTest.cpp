#include "support/PlayTest.h"

#include <filesystem>

#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/widgets/Theme.h"

namespace {

constexpr const char* PastTheTutorial = R"("Tutorial": {"CurrentState": 14, "IsCompleted": true})";

}  // namespace

void PlayTest::Launch(const std::optional<std::string>& fields) {
    Stop();
    _options.App.Engine.DataFolder = _folder.Path();
    _options.Record = std::nullopt;
    if (fields || !std::filesystem::exists(_folder.Path() + "/save.db")) {
        std::string members = fields.value_or("");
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
    _game->Quit();
    Start();
}

void PlayTest::Stop() {
    if (_game) {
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

SaveData PlayTest::Stored() {
    return SaveData::FromJson(SaveStore::Get().Load(SaveSystem::FileName).value_or("{}"));
}

std::string PlayTest::TextOf(std::string_view widget) {
    const std::optional<ui::Widget> found = ui::FindWidget(widget);
    return found ? found->Text : "(hidden)";
}

Vec2 PlayTest::PixelOf(std::string_view widget) {
    return ui::Screen::Get().ToPixels(ui::FindWidget(widget).value().Area.Center());
}

void PlayTest::ExpectTidyLayout() {
    const std::vector<ui::Widget> widgets = ui::VisibleWidgets();
    const ui::Rect screen{Vec2(-0.1f), ui::Screen::Get().Size() + 0.1f};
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
        EXPECT_EQ(widget.Area.Within(screen), widget.Area);
        if (widget.Name.starts_with("Pointer._")) {
            for (const ui::Widget& other : widgets) {
                EXPECT_TRUE(!isControlOfPlay(other) || other.Area.Within(widget.Area).IsEmpty())
                    << other.Name;
            }
        }
        if (isButton(widget)) {
            EXPECT_GE(std::min(widget.Whole.Size().x, widget.Whole.Size().y), 95.9f);
            for (const ui::Widget& other : widgets) {
                EXPECT_TRUE(&other == &widget || !isButton(other) || isWithin(widget, other) ||
                            isWithin(other, widget) || isCovered(other) || isCovered(widget) ||
                            other.Area.Within(widget.Area).IsEmpty())
                    << other.Name;
            }
        }
    }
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
    float size = 0;
    const Subscription heard = events::TerrainDigRuntime::OnDig.Subscribe(
        [&](HandObjectsTypes, Vec3, Vec3, float digSize) { size = digSize; });
    _game->Place(spot + Vec3(0, 0, -1.5f));
    _game->Look(spot);
    _game->Wait(0.3);
    Dig();
    return size;
}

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

void PlayTest::DescendShaft(float depth) {
    _game->Place({0, 0, 0});
    for (float y = 0; y <= depth - 1; y += 0.5f) {
        _game->Carve({0, -y, 0}, 1);
        _game->Wait(0.15);
    }
    _game->Wait(1);
}

void PlayTest::Travel(SceneNames location) {
    events::LocationPanel::OnTransferButton.Raise(location);
    _game->Boot();
}
