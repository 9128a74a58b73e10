/*
 * Lays out the travel window and carries out what is bought in it. Build makes the header, the
 * free-money button and one card per location, then fills them through Initialize. A click on a
 * price arrives as an event at OnOpenLocationClick, which either takes game currency at once or
 * shows a rewarded ad and waits for its end. Both ways lead to OpenLocation, which records, saves
 * and announces the new location. The progress lives in the save record, not in the window, so
 * UpdateLocationsPanels can redraw the cards from it after a change.
 */
#include "game/stations/location/ChangeLocationUI.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/common/Amounts.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/stations/location/LocationPanel.h"
#include "game/stations/location/LocationsList.h"
#include "game/widgets/CounterDock.h"
#include "game/widgets/Pieces.h"

namespace raised = events::ChangeLocationUI;

namespace {

constexpr float CardSpacing = 28;
constexpr float Margin = 60;
constexpr Vec2 CountersCorner{24, -24};
// The title starts 28 units to the right of the counters' room, so it moves along when the dock
// changes size.
constexpr float HeaderLeft = CountersCorner.x + CounterDock::Room.x + 28;
// Clear of the watch-ad button and the way out.
constexpr float HeaderRight = 430;
constexpr float ReofferDelay = 5;

}  // namespace

ChangeLocationUI& ChangeLocationUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    Pieces::Backdrop(canvas, Theme::Flat({0.12f, 0.07f, 0.03f, 0.55f}, 0));
    auto& frame = canvas.Put<ui::Panel>("", ui::Fill({Margin, 40}), Theme::Card);
    frame.KeepsClear = true;
    auto& window = frame.Attach<ChangeLocationUI>();
    // The money and gems stand in the header, to the left of the title.
    CounterDock::Build(frame, CountersCorner);
    window._header = frame.Put<ui::Text>("ChangeLocationUI._header", ui::Span({0, 1}, {1, 1}),
                                         Theme::Ink.Sized(66).Aligned(Align::Left));
    // The width is the frame's own less both margins, and the centre shifts by half their
    // difference. With margins of 330 and 430 the text is 760 narrower than the frame and its
    // centre moves 50 to the left.
    window._header->Place({{0, 1},
                           {1, 1},
                           {(HeaderLeft - HeaderRight) / 2, CountersCorner.y},
                           {-(HeaderLeft + HeaderRight), CounterDock::Room.y}});
    window._categoryDescription = frame.Put<ui::Text>(
        "ChangeLocationUI._categoryDescription", ui::Span({0, 1}, {1, 1}), Theme::Ink.Sized(32));
    // Below the watch-ad button beside the way out.
    window._categoryDescription->Place({{0, 1}, {1, 1}, {0, -164}, {-320, 80}});
    window._exitButton =
        Pieces::GlyphButton(frame, "ChangeLocationUI._exitButton",
                            ui::At(TopRight, {-28, -28}, Vec2(112)), Theme::Red, Glyph::Close);
    window._rewardedPanelSoftCurrency = RewardedButtonPanel::Build(
        frame, "ChangeLocationUI._rewardedPanelSoftCurrency",
        ui::At(TopRight, {-160, -22}, {250, 96}), RewardedPlacementTypes::FreeMoney);
    auto& scroll =
        Pieces::ScrollList(frame, "ChangeLocationUI._panelsParent",
                           {{0, 0}, {1, 1}, {0, -101}, {-60, -250}}, ui::Stack::Flow::Row);
    auto& row =
        scroll.Content().Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Row, CardSpacing, Left);
    // The addresses of the list's own elements are kept, so the loop must bind by reference: a
    // copy would be gone after its pass. Location and card are added in pairs, which makes their
    // indices match in UpdateLocationsPanels.
    for (const LocationSettingsSO& location : Assets::Settings<LocationsList>().Locations) {
        window._locations.push_back(&location);
        window._panels.emplace_back(LocationPanel::Build(row));
    }
    // Has to come last, since it writes into the texts, the cards and the rewarded panel made
    // above.
    window.Initialize();
    return window;
}

void ChangeLocationUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(events::BuyButton::OnOpenLocationButtonClick, &ChangeLocationUI::OnOpenLocationClick);
}

void ChangeLocationUI::Initialize() {
    _header->SetText(Localize("ChangeLocationUI_Header"));
    _categoryDescription->SetText(Localize("ChangeLocationUI_Desc"));
    raised::OnOpenShop.Raise();
    UpdateLocationsPanels();
    OfferFreeMoney();
}

// The money goes straight into the record, also when the window has closed while the ad played.
void ChangeLocationUI::OfferFreeMoney() {
    const int amount = AdsSystem::Settings().RewardedSoftCurrency;
    // The ad may outlast the window, hence a Ref that is tested before use. The amount is copied,
    // so the sum paid is the one written on the button.
    Ref<ChangeLocationUI> self = *this;
    _rewardedPanelSoftCurrency->TryToActivate(
        [self, amount] {
            SaveSystem::Resources().AddCurrency(amount, ResourceTypes::Money);
            if (self) {
                // A waiting offer is dropped before the next is set, so no two timers run side by
                // side. After 5 seconds OfferFreeMoney arms the button again and reads the amount
                // anew.
                self->_rewardedSoftCurrencyRepeatTween.Stop();
                self->_rewardedSoftCurrencyRepeatTween =
                    self->AfterReal(ReofferDelay, [self] { self->OfferFreeMoney(); });
            }
        },
        "", "+" + Amounts::Money(amount));
}

// Refills the cards from the save record; call it after the record has changed. A card with no
// location at its index is hidden rather than filled.
void ChangeLocationUI::UpdateLocationsPanels() {
    for (size_t card = 0; card < _panels.size(); ++card) {
        const bool hasLocation = card < _locations.size();
        static_cast<ui::Node&>(_panels[card]->Owner()).SetShown(hasLocation);
        if (hasLocation) {
            _panels[card]->Initialize(*_locations[card]);
        }
    }
}

void ChangeLocationUI::OnOpenLocationClick(const LocationSettingsSO& location,
                                           const PriceData& price) {
    // Short of money, nothing happens: the price is on the button for all to see.
    if (price.PriceType == PriceType::GameCurrency &&
        SaveSystem::Resources().TryToRemoveCurrency(price)) {
        SuccessfulBuy(location);
    }
    // Without an ads system the click is ignored. The view count is checked here too, so no ad is
    // shown towards a location whose target has been reached.
    AdsSystem* ads = AdsSystem::Instance();
    if (ads && price.PriceType == PriceType::Rewarded &&
        IsNeedToWatchRewarded(location.Scene, price.Price)) {
        Ref<ChangeLocationUI> self = *this;
        // The callback runs later, so the price is copied, while the location is held by address
        // and must outlive the ad. Whether the window still exists decides between the path that
        // redraws and the one that only records.
        ads->TryToShowRewarded(RewardedPlacementTypes::OpenLocation,
                               [self, where = &location, price] {
                                   if (self) {
                                       self->OnRewardedView(*where, price);
                                   } else {
                                       CountRewardedView(*where, price);
                                   }
                               });
    }
}

// Touches no window, so it can run after the cards are gone. The first check keeps views beyond
// the target from being counted. With a target of 3 and 2 views recorded, this one makes 3, the
// second check finds nothing left to watch and the location opens.
void ChangeLocationUI::CountRewardedView(const LocationSettingsSO& location,
                                         const PriceData& price) {
    if (IsNeedToWatchRewarded(location.Scene, price.Price)) {
        SaveSystem::Data().Locations.AddLocationRewarded(location.Scene);
        if (!IsNeedToWatchRewarded(location.Scene, price.Price)) {
            OpenLocation(location);
        }
    }
}

// Follows the counting rule of CountRewardedView but also updates the cards. A view short of the
// target redraws them here; the last one leaves the redraw to SuccessfulBuy.
void ChangeLocationUI::OnRewardedView(const LocationSettingsSO& location, const PriceData& price) {
    if (!IsNeedToWatchRewarded(location.Scene, price.Price)) {
        return;
    }
    SaveSystem::Data().Locations.AddLocationRewarded(location.Scene);
    if (IsNeedToWatchRewarded(location.Scene, price.Price)) {
        UpdateLocationsPanels();
    } else {
        SuccessfulBuy(location);
    }
}

// With a target of 3, two recorded views give true and three give false.
bool ChangeLocationUI::IsNeedToWatchRewarded(SceneNames scene, int target) {
    return ValueOr(SaveSystem::Data().Locations.LocationsRewarded, scene) < target;
}

// The record has to be opened before the redraw, because the cards read from it whether they are
// open.
void ChangeLocationUI::SuccessfulBuy(const LocationSettingsSO& location) {
    OpenLocation(location);
    SoundSystem::TryToBuy();
    UpdateLocationsPanels();
}

// The event goes out last, so its listeners find the location already open in the record.
void ChangeLocationUI::OpenLocation(const LocationSettingsSO& location) {
    SaveSystem::Data().Locations.OpenLocation(location.Scene);
    SaveSystem::Save(false);
    raised::OnOpenLocation.Raise(location.Scene);
}
