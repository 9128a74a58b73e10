/*
 * Builds one card of the travel window and shows a location's state on it. Build creates the parts
 * once; Initialize can run again on the same card and picks what is seen from the save record, the
 * current scene and the development lock. A press on the travel button only raises an event with
 * the location's scene. When the start of a trip is announced, a flag is set, and from then on
 * Initialize no longer brings a button or the mark into view.
 */
#include "game/stations/location/LocationPanel.h"

#include "engine/assets/Localization.h"
#include "game/events/Foundation.h"
#include "game/events/Stations.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/stations/shop/BuyButton.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 ButtonSize{310, 112};
const ui::PanelStyle Face{.Face = Theme::Cream,
                          .Radius = 36,
                          .Border = 6,
                          .BorderColor = Theme::Brown,
                          .Lip = 10,
                          .Shadow = 14};

// With no controller running, the main game scene counts as the current one.
SceneNames CurrentScene() {
    const GameController* controller = GameController::Instance();
    return controller ? controller->Scene() : SceneNames::Game;
}

}  // namespace

LocationPanel& LocationPanel::Build(ui::Node& parent) {
    using namespace ui::Anchor;
    auto& card = parent.Put<ui::Panel>("LocationPanel", ui::Centered(Size), Face);
    auto& panel = card.Attach<LocationPanel>();
    auto& picture =
        card.Put<ui::Panel>("", ui::At(Top, {0, -22}, {340, 250}), Theme::Flat(Theme::Sand, 26));
    panel._icon = picture.Put<ui::Image>("LocationPanel._icon", ui::Centered(Vec2(230)));
    panel._name = card.Put<ui::Text>("LocationPanel._name", ui::At(Top, {0, -288}, {350, 60}),
                                     Theme::Ink.Sized(42));
    panel._desc = card.Put<ui::Text>("LocationPanel._desc", ui::At(Top, {0, -352}, {340, 130}),
                                     Theme::Ink.Sized(28));
    // The buy and travel buttons share this place, which works because Initialize leaves at most
    // one of them shown.
    const ui::Placement bottom = ui::At(Bottom, {0, 34}, ButtonSize);
    panel._buyButton = BuyButton::Build(card, "LocationPanel._buyButton", bottom);
    panel._transferButton =
        card.Put<ui::Button>("LocationPanel._transferButton", bottom, Theme::Key(Theme::Green));
    // The letters scale with the button: 0.42 of its height of 112 gives a size of about 47.
    panel._transferButtonText = panel._transferButton->Put<ui::Text>(
        "", ui::Fill({22, 16}, {0, 5}), Theme::Outlined.Sized(ButtonSize.y * 0.42f));
    // Starts 10 units higher than the buttons and is 20 shorter, so its middle lies on the same
    // line as theirs.
    panel._choosenMark =
        card.Put<ui::Panel>("LocationPanel._choosenMark", ui::At(Bottom, {0, 44}, {310, 92}),
                            Theme::Flat(Theme::Yellow, 30));
    panel._choosenMark->Style.Border = 5;
    panel._choosenMark->Style.BorderColor = Theme::Brown;
    panel._choosenText = panel._choosenMark->Put<ui::Text>("LocationPanel._choosenText",
                                                           ui::Fill({16, 8}), Theme::Ink.Sized(36));
    // Has the place, size and corner radius of the picture's panel, so the dark tint covers it
    // exactly.
    panel._lock = card.Put<ui::Panel>("LocationPanel._lock", ui::At(Top, {0, -22}, {340, 250}),
                                      Theme::Flat({0.29f, 0.17f, 0.09f, 0.72f}, 26));
    Pieces::Pictogram(*panel._lock, ui::Centered(Vec2(92), {0, 36}), Glyph::Lock);
    panel._lockText = panel._lock->Put<ui::Text>(
        "LocationPanel._lockText", ui::Centered({320, 60}, {0, -62}), Theme::Outlined.Sized(40));
    return panel;
}

void LocationPanel::OnEnable() {
    // The location is read at the moment of the press, not when the listener is set, so a card
    // filled anew sends its new scene. Initialize must have run before a press, as the pointer
    // starts out null.
    Listen(_transferButton->OnClick, [this] {
        PressFeedback(*this, *_transferButton, 0.05f, TapticTypes::Click);
        events::LocationPanel::OnTransferButton.Raise(_location->Scene);
    });
    // Nothing in this class clears the flag again, so it holds for the rest of the card's life.
    Listen(events::GameController::OnStartTransferLocation, [this] { _hasActiveTransfer = true; });
}

// Keeps the address of the location, which must therefore outlive the card or be replaced by
// another call.
void LocationPanel::Initialize(const LocationSettingsSO& location) {
    _location = &location;
    _name->SetText(Localize(location.Name));
    _desc->SetText(Localize(location.Desc));
    _icon->Source = location.Icon;
    // Trips are not subject to the price coefficient.
    _actualPrice = location.CurrencyPrice;
    // A location open from the start needs no entry in the save record.
    const bool isOpen =
        location.OpenFromStart || SaveSystem::Data().Locations.IsLocationOpen(location.Scene);
    const bool isCurrent = location.Scene == CurrentScene();
    ui::Button& buy = _buyButton->Button();
    if (isOpen) {
        buy.SetShown(false);
        // The current location gets no travel button, since the player is already there; the mark
        // below takes its place.
        if (!_hasActiveTransfer) {
            _transferButton->SetShown(!isCurrent);
        }
        _transferButtonText->SetText(Localize("Location_Transfer_Button"));
    } else {
        if (!_hasActiveTransfer) {
            buy.SetShown(true);
            // This is the record into which ChangeLocationUI counts views, so its redraw after an
            // ad hands the new count to the button.
            const int watched =
                ValueOr(SaveSystem::Data().Locations.LocationsRewarded, location.Scene);
            _buyButton->Initialize(location, _actualPrice, watched);
        }
        _transferButton->SetShown(false);
    }
    // Must follow the choice above, because the development lock overrides it: even an open
    // location loses its travel button here.
    _lock->SetShown(location.IsClosedForDevelopment);
    if (location.IsClosedForDevelopment) {
        _buyButton->Lock();
        _transferButton->SetShown(false);
        _lockText->SetText(Localize("Location_Locked"));
    }
    // During a trip the mark stays as it was, so a redraw cannot move it to another card.
    if (!_hasActiveTransfer) {
        _choosenMark->SetShown(isCurrent);
        _choosenText->SetText(Localize("Location_Choosen"));
    }
}
