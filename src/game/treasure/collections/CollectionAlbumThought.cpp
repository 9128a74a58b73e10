/*
 * Announces a find on the HUD the first time it is collected. OnCollect filters the event and
 * fills in the name, then Show fades the group in and sets a timer for Hide. Build must have set
 * the text references before OnEnable runs, since that writes the album line straight away.
 */
#include "game/treasure/collections/CollectionAlbumThought.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/widgets/Pieces.h"

namespace {

// Beneath the character's thoughts, which name the find as well.
const Vec2 Place{0, -320};
const Vec2 Size{620, 124};

// Containers, keys and what goes into a stock are announced by their own means.
bool IsAnnounced(CollectableTypes type) {
    using enum CollectableTypes;
    const CollectableTypes silent[] = {Chest, Key,  GiftBox, Trash, Piggy,     HouseTrash,
                                       Safe,  Bone, Soda,    Plant, PlantSeed, Radar};
    // A type missing from the list is announced, so a new collectable type gets the notice unless
    // it is added above.
    return std::find(std::begin(silent), std::end(silent), type) == std::end(silent);
}

const CollectionsSettings& Tuning() {
    return Assets::Settings<CollectionsSettings>();
}

}  // namespace

void CollectionAlbumThought::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group =
        hud.Put<ui::Group>("CollectionAlbumThought._canvasGroup", ui::At(Top, Place, Size));
    auto& thought = group.Attach<CollectionAlbumThought>();
    thought._canvasGroup = group;
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    Pieces::Pictogram(group, ui::At(Left, {22, 0}, Vec2(70)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    thought._album =
        group.Put<ui::Text>("CollectionAlbumThought._album", ui::At(TopLeft, {108, -12}, {490, 44}),
                            Theme::Ink.Aligned(Align::Left).Sized(30));
    thought._name = group.Put<ui::Text>("CollectionAlbumThought._name",
                                        ui::At(BottomLeft, {108, 12}, {490, 56}),
                                        Theme::Outlined.Aligned(Align::Left).Sized(44));
    group.SetAlpha(0);
    // The notice lies over the play screen and must not take its touches, even while visible.
    group.SetTakesInput(false);
}

void CollectionAlbumThought::OnEnable() {
    _album->SetText(Localize("AlbumPanelAddedToAlbum"));
    Listen(events::CollectablesGenerator::OnCollectItem, &CollectionAlbumThought::OnCollect);
}

void CollectionAlbumThought::OnCollect(const CollectableSO& item, bool isNotFirstTime) {
    // A first find made during the tutorial is dropped, not kept for later.
    if (isNotFirstTime || !IsAnnounced(item.Type) || TutorialStatus::IsRunning()) {
        return;
    }
    _name->SetText(item.GetLocalizedName());
    _name->SetTint(Assets::Settings<CollectableRarityColorsSO>().GetColor(item.Rarity));
    Show();
}

void CollectionAlbumThought::Show() {
    // Ends a fade-out that may be under way, which would otherwise pull the alpha down against the
    // new fade-in.
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 1, Tuning().ThoughtAppear).OnReal();
    // The timer of the previous find has to go, or it would hide the new name early.
    _hide.Stop();
    // The wait starts together with the fade-in, so the fade's length is added: 0.25 + 2.2 = 2.45
    // s by default, which leaves 2.2 s at full view.
    _hide = After(Tuning().ThoughtAppear + Tuning().ThoughtShow, [this] { Hide(); });
}

void CollectionAlbumThought::Hide() {
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, Tuning().ThoughtHide).OnReal();
}
