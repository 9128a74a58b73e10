/*
 * Shows the details of one find on a card above the album, with a preview the player can turn by
 * dragging. A tap on an album cell leads to Show, which fills the texts and raises an event asking
 * for a copy of the find. Touches on the preview only record positions; Update turns them into
 * rotation events. Hide fades the card out and, when that ends, raises the event that removes the
 * copy.
 */
#include "game/treasure/album/CollectionAlbumInfoWindow.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/common/Amounts.h"
#include "game/events/Treasure.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::CollectionAlbumInfoWindow;

namespace {

const Vec2 CardSize{1300, 800};
const Vec2 PreviewSize{560};
// The preview ends at 50 + 560 = 610, so the facts start 50 further right; with their width they
// end at 1240, inside the card's 1300.
constexpr float FactsLeft = 660;
constexpr float FactsWidth = 580;
constexpr float FactHeight = 50;

}  // namespace

CollectionAlbumInfoWindow& CollectionAlbumInfoWindow::Build(
    ui::Node& parent, std::shared_ptr<const RenderTexture> preview) {
    using namespace ui::Anchor;
    auto& group = parent.Put<ui::Group>("CollectionAlbumInfoWindow._canvasGroup", ui::Fill());
    auto& window = group.Attach<CollectionAlbumInfoWindow>();
    window._canvasGroup = group;
    Pieces::Backdrop(group, Theme::Flat(Color::Hex(0x2A1A0E, 0.45f), 0));
    auto& card = group.Put<ui::Panel>("CollectionAlbumInfoWindow._card",
                                      ui::Centered(CardSize, {0, -30}), Theme::Card);
    card.KeepsClear = true;

    auto& stage = card.Put<ui::Panel>("", ui::At(Left, {50, 0}, PreviewSize),
                                      ui::PanelStyle{.Face = Color::Hex(0xFFFDF6),
                                                     .FaceBottom = Theme::Sand,
                                                     .Radius = 40,
                                                     .Border = 4,
                                                     .BorderColor = Theme::Brown});
    stage.Put<ui::Image>("CollectionAlbumInfoWindow._preview", ui::Fill(6), std::move(preview));
    window._rotateZone =
        stage.Put<ui::TouchArea>("CollectionAlbumInfoWindow._rotateZone", ui::Fill());
    Pieces::Pictogram(stage, ui::At(Bottom, {0, 16}, Vec2(56)), Glyph::Repeat,
                      Theme::Ink.Tinted(Theme::Brown.WithAlpha(0.45f)));

    const TextStyle left = Theme::Ink.Aligned(Align::Left);
    // The name is 110 narrower than the other facts to stay clear of the close button in the
    // corner.
    window._name = card.Put<ui::Text>("CollectionAlbumInfoWindow._name",
                                      ui::At(TopLeft, {FactsLeft, -50}, {FactsWidth - 110, 84}),
                                      left.Sized(58));
    window._description =
        card.Put<ui::Text>("CollectionAlbumInfoWindow._description",
                           ui::At(TopLeft, {FactsLeft, -146}, {FactsWidth, 150}), left.Sized(34));
    float y = -330;
    // Each call places a row and moves y down by 70, so the order of the calls is the order on the
    // card: price at -330, weight at -400, rarity at -470.
    const auto fact = [&](const char* name) -> ui::Text& {
        auto& text = card.Put<ui::Text>(
            name, ui::At(TopLeft, {FactsLeft, y}, {FactsWidth, FactHeight}), left.Sized(34));
        y -= FactHeight + 20;
        return text;
    };
    window._price = fact("CollectionAlbumInfoWindow._price");
    window._weight = fact("CollectionAlbumInfoWindow._weight");
    window._rarity =
        card.Put<ui::Text>("CollectionAlbumInfoWindow._rarity",
                           ui::At(TopLeft, {FactsLeft, y}, {130, FactHeight}), left.Sized(34));
    // The chip is 4 taller than the row and starts 2 higher, which keeps it centred on its label.
    window._rarityChip =
        card.Put<ui::Panel>("", ui::At(TopLeft, {FactsLeft + 140, y + 2}, {220, FactHeight + 4}),
                            ui::PanelStyle{.Face = Colors::White,
                                           .Radius = Theme::Round,
                                           .Border = 3,
                                           .BorderColor = Theme::Brown});
    window._rarityName = window._rarityChip->Put<ui::Text>(
        "CollectionAlbumInfoWindow._rarityName", ui::Fill({12, 4}), Theme::Outlined.Sized(30));
    // The rarity row is made by hand, as it holds a label and a chip, so it must step y itself or
    // the depth would land on top of it.
    y -= FactHeight + 20;
    window._depth = fact("CollectionAlbumInfoWindow._depth");
    window._location = fact("CollectionAlbumInfoWindow._location");
    window._closeButton =
        Pieces::GlyphButton(card, "CollectionAlbumInfoWindow._closeButton",
                            ui::At(TopRight, {-26, -26}, Vec2(100)), Theme::Red, Glyph::Close);
    // The window starts out unseen and deaf to touches but is not disabled here, since its
    // listening for cell taps is set up in OnEnable.
    group.SetAlpha(0);
    group.SetTakesInput(false);
    return window;
}

void CollectionAlbumInfoWindow::OnEnable() {
    Listen(_closeButton->OnClick, &CollectionAlbumInfoWindow::OnCloseClick);
    Listen(events::CollectionAlbumCell::OnItemClick, &CollectionAlbumInfoWindow::Show);
    // Both positions start at the touch, so pressing alone turns nothing. The latest finger down
    // takes over, and the drags and release of an earlier one are then ignored.
    Listen(_rotateZone->OnDown, [this](const ui::Touch& touch) {
        _finger = touch.Finger;
        _touchPosition = touch.Position;
        _currentPosition = touch.Position;
        _isPressing = true;
    });
    Listen(_rotateZone->OnDrag, [this](const ui::Touch& touch) {
        if (_finger == touch.Finger) {
            _currentPosition = touch.Position;
        }
    });
    // A lost touch ends the turn just as a lifted finger does; otherwise _isPressing would stay
    // set with no finger down.
    for (Event<const ui::Touch&>* release : {&_rotateZone->OnUp, &_rotateZone->OnLost}) {
        Listen(*release, [this](const ui::Touch& touch) {
            if (_finger == touch.Finger) {
                _finger.reset();
                _isPressing = false;
            }
        });
    }
}

void CollectionAlbumInfoWindow::OnDisable() {
    Tween::Kill(*_canvasGroup);
}

// The turn follows the finger a frame at a time, and only while it moves.
void CollectionAlbumInfoWindow::Update() {
    if (!_isPressing || _currentPosition == _touchPosition) {
        return;
    }
    // Drags between two frames add up: from 100 to 104 to 110 raises one turn of 10. Moving
    // _touchPosition up afterwards keeps each turn to the new distance, not the whole drag again.
    raised::OnRotate.Raise(Vec3(_currentPosition - _touchPosition, 0));
    _touchPosition = _currentPosition;
}

void CollectionAlbumInfoWindow::Show(const CollectableSO& config) {
    // A hide may still be fading; left running, it would end by switching off the input of the
    // reopened window and removing the new copy.
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
    _canvasGroup->SetTakesInput(true);
    _name->SetText(config.GetLocalizedName());
    _description->SetText(config.GetLocalizedDesc());
    _price->SetText(Localize("Station_Album_Info_Price") + ": " + Amounts::Money(config.SellPrice));
    _weight->SetText(Localize("Station_Album_Info_Weight") + ": " + Amounts::Weight(config.Weight));
    const auto& rarities = Assets::Settings<CollectableRarityColorsSO>();
    _rarity->SetText(Localize("Station_Album_Info_Rarity") + ":");
    _rarityChip->Style.Face = rarities.GetColor(config.Rarity);
    _rarityName->SetText(rarities.GetLocalizedName(config.Rarity));
    // The cast drops the fraction, so 12.7 is shown as 12.
    _depth->SetText(fmt::format("{}: {} {}", Localize("Station_Album_Info_Depth"),
                                static_cast<int>(config.RequiredDepth),
                                Localize("Station_Album_Info_Depth_Meters")));
    // The config's Scene matters only for a unique find; for others it is ignored and the text
    // says everywhere.
    const std::string where = config.IsUnique
                                  ? Localize(fmt::format("Location_{}_Name", NameOf(config.Scene)))
                                  : Localize("Station_Album_Info_Location_Everywhere");
    _location->SetText(fmt::format("{}: {}", Localize("Station_Album_Info_Location"), where));
    raised::OnSpawnCollectionItem.Raise(config);
}

// Once faded out the copy goes.
void CollectionAlbumInfoWindow::Hide() {
    // A finger may still be on the preview when the window closes. Clearing both stops Update from
    // turning the copy and makes that finger's later drags match nothing.
    _isPressing = false;
    _finger.reset();
    Tween::Kill(*_canvasGroup);
    // The copy stays until the fade is over, so the preview does not go empty while the card can
    // still be seen.
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal().Then([this] {
        _canvasGroup->SetTakesInput(false);
        raised::OnDestroyCollectionItem.Raise();
    });
}

void CollectionAlbumInfoWindow::OnCloseClick() {
    VibrateSystem::TryToTaptic(TapticTypes::Light);
    SoundSystem::TryToClick();
    Hide();
}
