/*
 * Builds the album's card and keeps its cells, arrows and page label in step with the current page
 * number. On enable it subscribes to the buttons and the swipe area, then fills two lists: the
 * finds shown in this location, and those of them that are in the record. Everything drawn is
 * worked out from these lists, so they come first. A swipe ends in the same handlers as the
 * arrows, and both turn the page through one method that redraws and then raises an event. The
 * reward is offered on opening, once the location's own finds are complete, and the station pays
 * it when claimed.
 */
#include "game/treasure/album/CollectionAlbumStationUI.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Screen.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/widgets/Pieces.h"

namespace raised = events::CollectionAlbumStationUI;

namespace {

const Vec2 CardSize{1380, 940};
const Vec2 CellSize{270, 200};
constexpr float CellGap = 22;
const Vec2 ArrowSize{96};
constexpr float ArrowPunch = 0.1f;
constexpr float ArrowPunchTime = 0.2f;

const CollectionAlbumSettings& Tuning() {
    return Assets::Settings<CollectionsSettings>().Album;
}

}  // namespace

// The order of building is the order of layers: the backdrop comes first, then the card with its
// swipe area, and the two windows last, so that they lie over the album when shown.
CollectionAlbumStationUI& CollectionAlbumStationUI::Build(
    ui::Canvas& canvas, std::shared_ptr<const RenderTexture> preview) {
    using namespace ui::Anchor;
    Pieces::Backdrop(canvas, Theme::Flat(Color::Hex(0x2A1A0E, 0.45f), 0));
    auto& card = canvas.Put<ui::Panel>("CollectionAlbumStationUI._card",
                                       ui::Centered(CardSize, {0, -40}), Theme::Card);
    card.KeepsClear = true;
    auto& window = canvas.Attach<CollectionAlbumStationUI>();
    // Under everything on the card, so that a swipe may start anywhere but on a button.
    window._pageArea = card.Put<ui::TouchArea>("", ui::Fill());
    window._header = card.Put<ui::Text>("CollectionAlbumStationUI._header",
                                        ui::At(Top, {0, -28}, {700, 76}), Theme::Ink.Sized(64));
    window._stats = card.Put<ui::Text>("CollectionAlbumStationUI._stats",
                                       ui::At(Top, {0, -112}, {1000, 46}), Theme::Ink.Sized(34));

    // Four cells of 270 and three gaps of 22 make 1146 across; three of 200 and two gaps make 644
    // down. That leaves 117 on either side of the card, and an arrow takes 18 + 96 = 114 of it, so
    // wider cells or gaps would run under the arrows.
    const Vec2 gridSize{Columns * CellSize.x + (Columns - 1) * CellGap,
                        Rows * CellSize.y + (Rows - 1) * CellGap};
    auto& page = card.Put("", ui::Centered(gridSize, {0, -30}));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Measured from the grid's top left corner with y pointing up, hence the minus. Row 1,
            // column 2 is at (584, -222) and gets the index 1 * 4 + 2 = 6.
            const Vec2 at{column * (CellSize.x + CellGap), -row * (CellSize.y + CellGap)};
            window._cells.emplace_back(CollectionAlbumCell::Build(page, row * Columns + column,
                                                                  ui::At(TopLeft, at, CellSize)));
        }
    }
    window._leftButton =
        Pieces::GlyphButton(card, "CollectionAlbumStationUI._leftButton",
                            ui::At(Left, {18, -30}, ArrowSize), Theme::Blue, Glyph::Caret);
    // One glyph serves both arrows, turned a quarter one way here and the other way for the right
    // one.
    window._leftButton->SetLocalEuler({0, 0, 90});
    window._rightButton =
        Pieces::GlyphButton(card, "CollectionAlbumStationUI._rightButton",
                            ui::At(Right, {-18, -30}, ArrowSize), Theme::Blue, Glyph::Caret);
    window._rightButton->SetLocalEuler({0, 0, -90});
    window._pagination =
        card.Put<ui::Text>("CollectionAlbumStationUI._pagination",
                           ui::At(Bottom, {0, 26}, {240, 48}), Theme::Ink.Sized(36));
    window._exitButton =
        Pieces::GlyphButton(card, "CollectionAlbumStationUI._exitButton",
                            ui::At(TopRight, {-26, -26}, Vec2(112)), Theme::Red, Glyph::Close);
    window._infoWindow = CollectionAlbumInfoWindow::Build(canvas, std::move(preview));
    window._completeWindow = CollectionCompleteWindow::Build(canvas, CollectionTypes::Album,
                                                             "Collection_Album_Complete_Header",
                                                             "Collection_Album_Complete_Desc");
    return window;
}

void CollectionAlbumStationUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_leftButton->OnClick, &CollectionAlbumStationUI::OnLeftButtonClick);
    Listen(_rightButton->OnClick, &CollectionAlbumStationUI::OnRightButtonClick);
    Listen(_pageArea->OnDown, &CollectionAlbumStationUI::OnPressDown);
    Listen(_pageArea->OnUp, &CollectionAlbumStationUI::OnPressUp);
    FillLists();
    UpdateCells();
    UpdateArrows();
    LocalizeHeader();
    UpdatePageNumber();
    // Comes last because it needs the counts from FillLists and may open the reward window over
    // the finished page.
    CheckCollectionComplete();
}

// Common finds first, then this location's own, each in the order of the list. A number in the
// record that no find has, or a find the album does not show, is passed over.
void CollectionAlbumStationUI::FillLists() {
    // Both lists are rebuilt from nothing, so enabling the window again does not double them.
    _collectables.clear();
    _openCollectables.clear();
    const SceneNames scene = GameController::CurrentScene();
    for (const CollectableSO* item : _list.Collectables) {
        // A common find belongs to every location, a unique one only to the scene it names.
        if (!CollectablesList::NotForCollectionAlbum(item->Type) &&
            (!item->IsUnique || item->Scene == scene)) {
            _collectables.push_back(item);
        }
    }
    // The stable partition is needed for the order within each group; std::partition may shuffle
    // it.
    std::stable_partition(_collectables.begin(), _collectables.end(),
                          [](const CollectableSO* item) { return !item->IsUnique; });
    // This list follows the order of the record, not of the pages, so it serves to ask whether a
    // find is open and to count, not to fill cells.
    for (const int number : SaveSystem::Data().CollectablesAlbum.Collected) {
        const CollectableSO* item = _list.GetCollectableByNumber(number);
        if (item &&
            std::find(_collectables.begin(), _collectables.end(), item) != _collectables.end()) {
            _openCollectables.push_back(item);
        }
    }
    const auto isCommon = [](const CollectableSO* item) { return !item->IsUnique; };
    // Only the common ones are counted and the rest are unique: 20 shown with 14 common leave 6.
    // Found finds are counted the same way.
    _totalCommonItems =
        static_cast<int>(std::count_if(_collectables.begin(), _collectables.end(), isCommon));
    _totalUniqueItems = static_cast<int>(_collectables.size()) - _totalCommonItems;
    _foundCommonItems = static_cast<int>(
        std::count_if(_openCollectables.begin(), _openCollectables.end(), isCommon));
    _foundUniqueItems = static_cast<int>(_openCollectables.size()) - _foundCommonItems;
}

// Rounds up: with 12 cells, 25 finds give (25 + 11) / 12 = 3 pages. An empty album still has one
// page, so its label reads 1/1. The cells must be built by then, as their number is the divisor.
int CollectionAlbumStationUI::PagesCount() const {
    const int count = static_cast<int>(_collectables.size());
    const int size = static_cast<int>(_cells.size());
    return std::max(1, (count + size - 1) / size);
}

// Pages are numbered from 0: with 12 cells and 24 finds, page 1 is the last, as 12 * 2 reaches 24.
// With no finds page 0 is the last, and the right arrow stays hidden.
bool CollectionAlbumStationUI::IsLastPage() const {
    return static_cast<int>(_cells.size()) * (_pageNumber + 1) >=
           static_cast<int>(_collectables.size());
}

void CollectionAlbumStationUI::UpdateCells() {
    // The same cells serve every page; with 12 of them, page 2 starts at find 24. Those past the
    // end are hidden, so each filled one is shown again explicitly.
    const size_t first = static_cast<size_t>(_pageNumber) * _cells.size();
    for (size_t index = 0; index < _cells.size(); ++index) {
        CollectionAlbumCell& cell = *_cells[index];
        if (first + index >= _collectables.size()) {
            cell.Hide();
            continue;
        }
        const CollectableSO& item = *_collectables[first + index];
        cell.Show();
        // Compared by address, which works because both lists point to the same catalogue objects.
        cell.SetItem(item, std::find(_openCollectables.begin(), _openCollectables.end(), &item) !=
                               _openCollectables.end());
    }
}

void CollectionAlbumStationUI::UpdateArrows() {
    _leftButton->SetShown(_pageNumber > 0);
    _rightButton->SetShown(!IsLastPage());
}

void CollectionAlbumStationUI::UpdatePageNumber() {
    _pagination->SetText(fmt::format("{}/{}", _pageNumber + 1, PagesCount()));
}

void CollectionAlbumStationUI::LocalizeHeader() {
    _header->SetText(Localize("Station_Album_Header"));
    std::string stats = fmt::format("{} {}/{}", Localize("Station_Album_Stats_Prefix"),
                                    _foundCommonItems, _totalCommonItems);
    // A location without finds of its own gets a text instead of 0/0.
    if (_totalUniqueItems != 0) {
        stats += fmt::format(" {} {}/{}", Localize("Station_Album_Stats_Suffix"), _foundUniqueItems,
                             _totalUniqueItems);
    } else {
        stats += " " + Localize("Station_Album_Stats_Suffix_Empty");
    }
    _stats->SetText(stats);
}

// Only the location's own finds complete it; a location without any never completes.
void CollectionAlbumStationUI::CheckCollectionComplete() {
    const SceneNames scene = GameController::CurrentScene();
    // Without the first test, 0 found of 0 would count as complete. The last one keeps a reward
    // already received from being offered at every opening.
    if (_totalUniqueItems > 0 && _foundUniqueItems == _totalUniqueItems &&
        !SaveSystem::Data().CollectablesAlbum.IsRewardReceived(scene)) {
        raised::OnCollectionComplete.Raise(scene);
        _completeWindow->ShowSellCollectionPanel(_reward);
    }
}

void CollectionAlbumStationUI::OnLeftButtonClick() {
    // Hiding the arrow on the first page is not enough, since a swipe gets here without it.
    if (_pageNumber <= 0) {
        return;
    }
    ChangePage(-1);
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    // Ends a punch still running, so that quick taps do not pile several onto the button.
    Tween::Kill(*_leftButton);
    Tween::Punch(*this, *_leftButton, ArrowPunch, ArrowPunchTime).OnReal();
}

void CollectionAlbumStationUI::OnRightButtonClick() {
    if (IsLastPage()) {
        return;
    }
    ChangePage(1);
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    Tween::Kill(*_rightButton);
    Tween::Punch(*this, *_rightButton, ArrowPunch, ArrowPunchTime).OnReal();
}

// Does not check the range: both callers have done so. The event goes out after the redraw, so its
// listeners find the new page in place.
void CollectionAlbumStationUI::ChangePage(int delta) {
    _pageNumber += delta;
    UpdateCells();
    UpdateArrows();
    UpdatePageNumber();
    raised::OnChangePage.Raise();
}

void CollectionAlbumStationUI::OnPressDown(const ui::Touch& touch) {
    _startSwipeTime = Time::Now();
    _startSwipePosition = touch.Position;
}

// A quick, long enough swipe to the right goes back a page, one to the left on.
void CollectionAlbumStationUI::OnPressUp(const ui::Touch& touch) {
    const float travel = touch.Position.x - _startSwipePosition.x;
    const bool isQuick = Time::Now() - _startSwipeTime <= Tuning().SwipeTime;
    // The length asked for is a share of the screen's width, so it suits any resolution: a share
    // of 0.1 on a width of 1920 asks for more than 192. Movement up or down is not looked at.
    if (!isQuick || std::abs(travel) <= Tuning().SwipeShare * ui::Screen::Get().Size().x) {
        return;
    }
    if (travel >= 0) {
        OnLeftButtonClick();
    } else {
        OnRightButtonClick();
    }
}
