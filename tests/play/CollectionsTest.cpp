/*
 * Plays the collection album in a running game, from the walk to its stand to the reward for a
 * full set. A test first turns catalogue entries into numbers and writes them into the starting
 * record, then opens the station by tapping and checks widget texts, the station's own state and
 * the saved record. The order is fixed: the catalogue needs a launched game, the window needs the
 * station opened, and page and record state carry over from step to step within a test.
 */
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/ui/Screen.h"
#include "game/catalogue/CollectablesList.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/treasure/CollectablesGenerator.h"
#include "game/treasure/album/CollectionAlbumStation.h"
#include "game/treasure/collections/CollectionAlbumThought.h"
#include "platform/desktop/DesktopMediation.h"
#include "support/PlayTest.h"

namespace {

class CollectionsTest : public PlayTest {
protected:
    static const CollectablesList& List() { return Assets::Settings<CollectablesList>(); }

    // Both lookups are dereferenced unchecked, so the key must be one the catalogue holds, and a
    // game must have been launched.
    static int NumberOf(const char* key) {
        return *List().GetCollectableNumber(*List().GetCollectableByKey(key));
    }

    // With the album's finds of this location that `pick` chooses, and more numbers. The list is
    // read from a game that has not yet booted.
    void StartWithAlbum(const std::function<bool(const CollectableSO&)>& pick,
                        std::vector<int> numbers = {}) {
        Launch();
        for (const CollectableSO* item : List().Collectables) {
            // Finds of another scene or of a type the album leaves out are dropped before `pick`
            // is asked. Numbers passed in by the caller skip this filter, which lets a test record
            // ones that do not belong.
            if (!CollectablesList::NotForCollectionAlbum(item->Type) &&
                item->Scene == SceneNames::Game && pick(*item)) {
                numbers.push_back(*List().GetCollectableNumber(*item));
            }
        }
        // Doubled braces come out as single ones: the numbers 3 and 7 give "CollectablesAlbum":
        // {"Collected": [3, 7]}, and no numbers give an empty list.
        Start(
            fmt::format(R"("CollectablesAlbum": {{"Collected": [{}]}})", fmt::join(numbers, ", ")));
    }

    // Looks the station up anew in the current scene on each call, so it stays right after a
    // restart; a reference kept from before one would not.
    static CollectionAlbumStation& Album() {
        return *World::Get()
                    .Scene()
                    .FindNamed("CollectionAlbumStation")
                    ->Find<CollectionAlbumStation>();
    }

    // Through the front door to the stand, and open.
    void OpenAlbum() {
        const Vec3 stand = Album().Owner().Position();
        _game->Place({-1, 0, 18.6f});
        _game->Walk({-1, 25.4f});
        _game->Wait(1);
        // The player is set beside the stand by an offset from its position and then turned to a
        // point one unit above its base, so that the interaction button has the stand to act on.
        _game->Place(stand + Vec3(1.55f, 0, -0.6f));
        _game->Look(stand + Vec3(0, 1, 0));
        _game->Wait(0.5);
        _game->Tap("InteractionView");
        _game->Wait(0.5);
    }

    void LeaveAlbum() {
        _game->Tap("CollectionAlbumStationUI._exitButton");
        _game->Wait(2);
    }

    // A sideways swipe over the page, a share of the screen's width long.
    void SwipePage(float share, float seconds) {
        // A positive share moves the finger left, towards the next page, and a negative one right.
        // On a screen 1280 pixels wide a share of 0.3 goes from 640 to 256. Half the time passes
        // before the move and half after it, so the finger is down for `seconds` in all.
        const Vec2 pixels = Vec2(ui::Screen::Get().Pixels());
        const Vec2 start{pixels.x * 0.5f, pixels.y * 0.9f};
        _game->Touch(ui::Screen::Phase::Down, 3, start);
        _game->Wait(seconds / 2);
        _game->Touch(ui::Screen::Phase::Move, 3, start + Vec2(-share * pixels.x, 0));
        _game->Wait(seconds / 2);
        _game->Lift(3);
        _game->Wait(0.1);
    }

    static int ShownCells() {
        int shown = 0;
        // A page has twelve cells, and those past the last find are hidden, so the count is that
        // of the finds on the page.
        for (int cell = 0; cell < 12; ++cell) {
            shown += IsShown(fmt::format("CollectionAlbumCell._button#{}", cell)) ? 1 : 0;
        }
        return shown;
    }

    Heard _exits{events::MiniGame::OnExitMiniGame};
};

}  // namespace

// Common finds first, then the location's own; what the album does not show, and numbers that no
// find has, are passed over.
TEST_F(CollectionsTest, TheAlbumShowsEveryFindPageByPageFoundOrNot) {
    const auto commonButTheCup = [](const CollectableSO& item) {
        return !item.IsUnique && item.Name != "tin_cup";
    };
    // NumberOf reads the catalogue while the arguments below are being built, which is before
    // StartWithAlbum does its own launch.
    Launch();
    StartWithAlbum(commonButTheCup, {NumberOf("drill_battery"), NumberOf("gift_box"), 999, -5});
    OpenAlbum();
    const CollectionAlbumStationUI& window = *Album().Window();
    const int commons =
        static_cast<int>(std::count_if(window.Collectables().begin(), window.Collectables().end(),
                                       [](const CollectableSO* item) { return !item->IsUnique; }));
    const int uniques = static_cast<int>(window.Collectables().size()) - commons;
    // Without a treasure in this place the "0/" part of the text below would prove nothing.
    EXPECT_GT(uniques, 0);
    // One common find is missing, the cup, and no treasure was picked. The four extra numbers must
    // not raise either count.
    EXPECT_EQ(
        TextOf("CollectionAlbumStationUI._stats"),
        fmt::format("Finds: {}/{} · Treasures of this place: 0/{}", commons - 1, commons, uniques));
    EXPECT_EQ(window.OpenCollectables().size(), static_cast<size_t>(commons - 1));
    // Rounds up to whole pages: 30 finds give 41 / 12 = 3, and 24 give 35 / 12 = 2.
    const int pages = (static_cast<int>(window.Collectables().size()) + 11) / 12;
    EXPECT_EQ(TextOf("CollectionAlbumStationUI._pagination"), fmt::format("1/{}", pages));
    EXPECT_FALSE(IsShown("CollectionAlbumStationUI._leftButton"));
    EXPECT_TRUE(IsShown("CollectionAlbumStationUI._rightButton"));
    // The cup is the first find and not found: a black shape that takes no tap.
    EXPECT_EQ(TextOf("CollectionAlbumCell._name#0"), CollectionAlbumCell::LockedName);
    EXPECT_EQ(ui::FindWidget("CollectionAlbumCell._button#0")->IsInteractable, false);
    EXPECT_EQ(TextOf("CollectionAlbumCell._name#1"), "Old Boot");

    // A swipe turns the page only when it is long and quick enough.
    for (const auto& [share, seconds, page] :
         {std::tuple{0.2f, 0.2f, 1}, std::tuple{0.3f, 3.4f, 1}, std::tuple{0.3f, 0.3f, 2}}) {
        SwipePage(share, seconds);
        EXPECT_EQ(window.PageNumber() + 1, page) << share << " " << seconds;
    }
    // The swipe has already reached page two, so pages - 2 taps lead to the last one.
    for (int page = 2; page < pages; ++page) {
        _game->Tap("CollectionAlbumStationUI._rightButton");
        _game->Wait(0.3);
    }
    EXPECT_EQ(TextOf("CollectionAlbumStationUI._pagination"), fmt::format("{}/{}", pages, pages));
    EXPECT_FALSE(IsShown("CollectionAlbumStationUI._rightButton"));
    // The last page holds the remainder: 30 finds on 3 pages leave 30 - 24 = 6 cells.
    EXPECT_EQ(ShownCells(), static_cast<int>(window.Collectables().size()) - (pages - 1) * 12);
    // A swipe onwards from the last page changes nothing, while one the other way goes back a
    // page.
    SwipePage(0.3f, 0.3f);
    EXPECT_EQ(window.PageNumber() + 1, pages);
    SwipePage(-0.3f, 0.3f);
    EXPECT_EQ(window.PageNumber() + 1, pages - 1);
    EXPECT_TRUE(IsShown("CollectionAlbumStationUI._rightButton"));
    EXPECT_THAT(SoundsPlayed(), testing::Contains("page_turn"));
    LeaveAlbum();
}

// The info window names the find and shows a copy of it that a drag turns; closing takes it away.
TEST_F(CollectionsTest, AFoundFindIsShownUpCloseAndTurnsWithTheFinger) {
    // The boot is the second find, after the cup, hence cell 1 below.
    StartWithAlbum([](const CollectableSO& item) { return item.Name == "old_boot"; });
    OpenAlbum();
    EXPECT_TRUE(Album().RenderCamera().IsEnabled());
    _game->Tap("CollectionAlbumCell._button#1");
    _game->Wait(0.5);
    EXPECT_EQ(TextOf("CollectionAlbumInfoWindow._name"), "Old Boot");
    EXPECT_EQ(TextOf("CollectionAlbumInfoWindow._location"), "Found in: every location");
    const Object* copy = Album().PreviewCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLayer(), Layer::Preview);
    // The rotation is copied before the drag, as the copy itself turns.
    const Quat before = copy->Rotation();
    const Vec2 middle = PixelOf("CollectionAlbumInfoWindow._rotateZone");
    _game->Touch(ui::Screen::Phase::Down, 2, middle);
    // Five moves of 20 pixels, 100 in all, with time between them for the game to follow.
    for (int step = 1; step <= 5; ++step) {
        _game->Touch(ui::Screen::Phase::Move, 2, middle + Vec2(step * 20, 0));
        _game->Wait(0.05);
    }
    _game->Lift(2);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign has no meaning, hence the absolute value. Less than cos 15° therefore means a turn
    // of more than 30°.
    EXPECT_LT(std::abs(glm::dot(before, copy->Rotation())), std::cos(glm::radians(15.0f)));
    _game->Tap("CollectionAlbumInfoWindow._closeButton");
    _game->Wait(0.5);
    EXPECT_EQ(Album().PreviewCopy(), nullptr);
    LeaveAlbum();
    EXPECT_FALSE(Album().RenderCamera().IsEnabled());
}

// A second tap on the way out does not close the album twice.
TEST_F(CollectionsTest, CompletingTheAlbumPaysItsRewardOnceAcrossARestart) {
    // The location's treasures alone complete the album; no common find is recorded here.
    StartWithAlbum([](const CollectableSO& item) { return item.IsUnique; });
    // Must listen before the album opens, since the offer is raised on the way in.
    Heard offers{events::CollectionAlbumStationUI::OnCollectionComplete};
    OpenAlbum();
    _game->Wait(0.5);
    EXPECT_EQ(offers.Times, 1);
    EXPECT_EQ(TextOf("CollectionCompleteWindow._button"), "Claim $5,000");
    _game->Tap("CollectionCompleteWindow._button");
    _game->Wait(0.5);
    EXPECT_EQ(Record().Resources.Money(), 5000);
    _game->Tap("CollectionAlbumStationUI._exitButton");
    _game->Tap("CollectionAlbumStationUI._exitButton");
    _game->Wait(2);
    EXPECT_EQ(_exits.Times, 1);

    Restart();
    EXPECT_EQ(Record().Resources.Money(), 5000);
    EXPECT_TRUE(Record().CollectablesAlbum.IsRewardReceived(SceneNames::Game));
    OpenAlbum();
    _game->Wait(1);
    EXPECT_FALSE(Album().Window()->CompleteWindow().IsShown());
    EXPECT_EQ(Record().Resources.Money(), 5000);
}

// Only a find that is new to the album is announced, in its rarity's colour.
TEST_F(CollectionsTest, ANewFindIsAnnouncedAsAddedToTheAlbumOnce) {
    Start();
    const auto& thought = *World::Get()
                               .Scene()
                               .FindNamed("CollectionAlbumThought._canvasGroup")
                               ->Find<CollectionAlbumThought>();
    // The order matters: collecting the first boot puts it in the album, so the second one is no
    // longer new.
    for (const bool isNew : {true, false}) {
        _game->Drop("old_boot", Feet() + Vec3(0, 0.3f, 0.8f));
        _game->Wait(1.5);
        // The find just dropped is the last in the generator's list; it is collected directly,
        // without a tap.
        CollectablesGenerator::Instance()->Collectables().back()->Collect();
        _game->Wait(0.5);
        EXPECT_EQ(thought.IsShown(), isNew);
        if (isNew) {
            EXPECT_EQ(thought.Name().GetText(), "Old Boot");
        }
        // Gives the first announcement time to go, or it would still be showing when the second
        // boot is checked.
        _game->Wait(4);
    }
}

// Each watched ad takes off a lock; the doubled claim opens only with the third.
TEST_F(CollectionsTest, ThreeWatchedAdsOpenTheDoubledClaim) {
    StartWithAlbum([](const CollectableSO& item) { return item.IsUnique; });
    // Leaves ample time for a rewarded ad to load before the first tap asks for one.
    _game->Wait(platform::DesktopMediation::LoadDelay * 4);
    OpenAlbum();
    const CollectionCompleteWindow& window = Album().Window()->CompleteWindow();
    EXPECT_THAT(TextOf("CollectionCompleteWindow._rvPanel"), testing::EndsWith(" $10,000"));
    for (int ad = 1; ad <= CollectionCompleteWindow::Locks; ++ad) {
        SCOPED_TRACE(ad);
        EXPECT_FALSE(ui::FindWidget("CollectionCompleteWindow._x2Button")->IsInteractable);
        _game->Tap("CollectionCompleteWindow._rvPanel");
        _game->Wait(platform::DesktopMediation::RewardedLength + 4);
        // With three locks the counter reads 2, 1 and 0 after the ads.
        EXPECT_EQ(window.LockCounter(), CollectionCompleteWindow::Locks - ad);
    }
    EXPECT_FALSE(IsShown("CollectionCompleteWindow._rvPanel"));
    _game->Tap("CollectionCompleteWindow._x2Button");
    _game->Wait(0.5);
    // The doubled claim replaces the plain $5,000 and is not added to it.
    EXPECT_EQ(Record().Resources.Money(), 10000);
    EXPECT_TRUE(Record().CollectablesAlbum.IsRewardReceived(SceneNames::Game));
}
