/*
 * Runs the shop for currency, which opens from its own station or over another screen when a
 * purchase falls short. CurrencyShopUI listens for those calls, fades its canvas in and picks the
 * tab of the currency wanted; CurrencyShop keeps whether it is open and passes on purchases. Every
 * way in ends in Show, and Hide undoes it.
 */
#include "game/stations/shop/CurrencyShop.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/widgets/Pieces.h"

// The event is raised only on the change from closed to open, so a further call while the shop is
// open just sets up the coupons again.
void CurrencyShop::Open() {
    if (!std::exchange(_isOpen, true)) {
        events::CurrencyShop::OnOpenCurrencyShop.Raise();
    }
    _ui->SetupCoupons();
}

void CurrencyShop::Close() {
    _isOpen = false;
    events::CurrencyShop::OnExitCurrencyShop.Raise();
}

// Clicks on goods of other shops, or made while this one is closed, are dropped here.
void CurrencyShop::OnBuyClick(const GoodData& good, const PriceData& price, bool isUpgrade) {
    if (_isOpen && Sells(good)) {
        RouteBuy(good, price, isUpgrade);
    }
}

CurrencyShopUI& CurrencyShopUI::Build(ui::Canvas& canvas) {
    auto& window = canvas.Attach<CurrencyShopUI>();
    window._canvasGroup = canvas;
    canvas.SetPresent(false);
    window.BuildWidgets(canvas, "CurrencyShopUI",
                        Assets::Settings<ShopCatalogue>().CurrencyCategories, "Shop_CurrencyHeader",
                        ExitReach);
    window._shop = canvas.Attach<CurrencyShop>(window);
    return window;
}

void CurrencyShopUI::OnEnable() {
    ShopUI::OnEnable();
    const auto shortOf = [this](ResourceTypes type) { OnNotEnoughCurrency(type); };
    Listen(events::Shop::OnNotEnoughCurrency, shortOf);
    Listen(events::DrillStaminaStation::OnNotEnoughCurrency, shortOf);
    Listen(events::HooverStaminaStation::OnNotEnoughCurrency, shortOf);
    Listen(events::HouseDoorStation::OnNotEnoughCurrency, shortOf);
    Listen(events::OutsideDecorMiniGameUI::OnNotEnoughCurrency, shortOf);
    Listen(events::PlantCell::OnNotEnoughCurrency, shortOf);
    Listen(events::DrillingRigStation::OnNotEnoughCurrency, shortOf);
    Listen(events::CurrencyShopStation::OnEnterCurrencyShop, [this] {
        _isOpenThroughShop = false;
        Show(ResourceTypes::Money);
    });
    // The counters' buttons, pressed in a shop: nothing was short, it is just the bank.
    Listen(events::SpecialOffers::OnCallToOpenCurrencyShop,
           [this](ResourceTypes type) { ShowOver(type); });
}

// The header says why the bank has opened, and the tab offers what was short.
void CurrencyShopUI::OnNotEnoughCurrency(ResourceTypes type) {
    // Show puts the usual header back, so the reason has to be written after it.
    ShowOver(type);
    _header->SetText(Localize(fmt::format("Shop_NotEnough_{}", NameOf(type))));
}

void CurrencyShopUI::ShowOver(ResourceTypes type) {
    _isOpenThroughShop = true;
    Show(type);
}

void CurrencyShopUI::Show(ResourceTypes type) {
    _header->SetText(Localize(_headerCode));
    // Drops a fade-out still running from Hide, which would otherwise work against the fade-in.
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
    _shop->Open();
    // The currency's index serves as the tab's number, so the categories must stand in the order
    // of ResourceTypes.
    _shop->OnCategoryButtonClick(static_cast<int>(IndexOf(type)));
}

void CurrencyShopUI::Hide() {
    Tween::Kill(*_canvasGroup);
    // Input stops at once, so that nothing can be pressed while the window fades.
    _canvasGroup->SetTakesInput(false);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal();
    _shop->Close();
}

void CurrencyShopUI::OnExitButtonClicked() {
    PressFeedback(*this, *_exitButton, 0.05f, TapticTypes::Click);
    // Tells listeners whether the shop was opened over another screen or from its station.
    events::CurrencyShopUI::OnExitCurrencyShopButtonClicked.Raise(_isOpenThroughShop);
    Hide();
}
