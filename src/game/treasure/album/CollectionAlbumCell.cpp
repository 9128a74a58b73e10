/*
 * Builds one tile of the album grid, fills it with a find and reports taps on it. Build makes the
 * nodes once; SetItem can then be called again and again to reuse the tile for another find, while
 * Show and Hide switch it without touching its content. A tap on an opened find raises an event
 * carrying its config, which the info window listens to. The tile keeps only a pointer to the
 * config, so the config must outlive that use.
 */
#include "game/treasure/album/CollectionAlbumCell.h"

#include "engine/assets/Assets.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/events/Treasure.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float NameHeight = 66;
const Color LockedFrame = Lerp(Theme::Sand, Theme::Grey, 0.35f);

}  // namespace

CollectionAlbumCell& CollectionAlbumCell::Build(ui::Node& parent, int index,
                                                const ui::Placement& place) {
    using namespace ui::Anchor;
    const std::string suffix = "#" + std::to_string(index);
    auto& group = parent.Put<ui::Group>("", place);
    auto& cell = group.Attach<CollectionAlbumCell>();
    cell._canvasGroup = group;
    cell._button = group.Put<ui::Button>("CollectionAlbumCell._button" + suffix, ui::Fill(),
                                         ui::PanelStyle{.Face = Theme::Cream,
                                                        .Radius = 26,
                                                        .Border = 4,
                                                        .BorderColor = Theme::Brown,
                                                        .Lip = 6});
    ui::Button& button = *cell._button;
    // The frame is 90 shorter than the button, 66 for the name and 24 for margins, and moves up by
    // half the name's height so that the spare room lies at the bottom.
    cell._frame =
        button.Put<ui::Panel>("", {{0, 0}, {1, 1}, {0, NameHeight / 2}, {-24, -NameHeight - 24}},
                              Theme::Flat(Theme::Sand, 20));
    cell._icon = cell._frame->Put<ui::Image>("CollectionAlbumCell._icon" + suffix, ui::Fill(10));
    cell._uniqueIcon = Pieces::Pictogram(button, ui::At(TopRight, {-10, -8}, Vec2(46)), Glyph::Star,
                                         Theme::Outlined.Tinted(Theme::Yellow));
    cell._name = button.Put<ui::Text>("CollectionAlbumCell._name" + suffix,
                                      {BottomLeft, BottomRight, {0, 8}, {-20, NameHeight}},
                                      Theme::Ink.Sized(30));
    return cell;
}

void CollectionAlbumCell::OnEnable() {
    // Needs _button, so Build must have filled it by the time this runs.
    Listen(_button->OnClick, &CollectionAlbumCell::OnClick);
}

// A found find is shown in its own colours on a frame of its rarity's.
void CollectionAlbumCell::SetItem(const CollectableSO& config, bool isOpen) {
    _config = &config;
    _isOpen = isOpen;
    _icon->Source = config.Model;
    _icon->SetTint(isOpen ? Colors::White : Colors::Black);
    _button->SetInteractable(isOpen);
    _uniqueIcon->SetShown(isOpen && config.IsUnique);
    _name->SetText(isOpen ? config.GetLocalizedName() : LockedName);
    const Color rarity = Assets::Settings<CollectableRarityColorsSO>().GetColor(config.Rarity);
    // The rarity colour goes 55% of the way to white, so a channel of 0.2 becomes 0.64 and the
    // icon stands out against it.
    _frame->Style.Face = isOpen ? Lerp(rarity, Colors::White, 0.55f) : LockedFrame;
}

void CollectionAlbumCell::Show() {
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetTakesInput(true);
    _canvasGroup->SetShown(true);
}

// Hidden cells keep their place, so that a short last page keeps the grid's shape.
void CollectionAlbumCell::Hide() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetTakesInput(false);
    _canvasGroup->SetShown(false);
}

void CollectionAlbumCell::OnClick() {
    // Covers a tile that has not been given a find yet as well as one whose find is still locked.
    if (!_config || !_isOpen) {
        return;
    }
    events::CollectionAlbumCell::OnItemClick.Raise(*_config);
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    SoundSystem::TryToClick();
}
