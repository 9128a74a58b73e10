/*
 * Writes what a good gives into the save record and then raises the events by which the windows
 * catch up. Grant() sorts the good by kind, and tools and hats are put in use through Choose()
 * before the purchase is announced. The price is only passed on to the listeners: the caller must
 * have settled the payment beforehand.
 */
#include "game/stations/shop/ShopGrant.h"

#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/stations/shop/GoodState.h"

namespace {

void AskForReview() {
    if (PlayStoreServicesHandler::Instance()) {
        PlayStoreServicesHandler::CallRateUs();
    }
}

bool GrantCurrency(const GoodData& good, const PriceData& paid) {
    PlayerResourceData& resources = SaveSystem::Resources();
    if (good.Good.Type == GoodTypes::GameCurrency) {
        resources.AddCurrency(good.Good.Amount, ResourceTypes::Money);
        GlobalEventsManager::EarnSoftCurrency(good.Good.Amount);
    } else if (good.Good.Type == GoodTypes::HardCurrency) {
        resources.AddCurrency(good.Good.Amount, ResourceTypes::HardCurrency);
        GlobalEventsManager::EarnHardCurrency(good.Good.Amount);
    } else {
        // Any other type gives nothing and raises no event.
        return false;
    }
    events::Shop::OnBuy.Raise(good, paid);
    return true;
}

}  // namespace

bool ShopGrant::Grant(const GoodData& good, const PriceData& paid) {
    ShopData& shop = SaveSystem::ShopData();
    const int model = good.Good.ModelNumber;
    if (good.IsCurrency()) {
        return GrantCurrency(good, paid);
    }
    if (good.IsStocked()) {
        shop.AddConsumable(good.Category, model, good.Good.Amount);
        events::Shop::OnBuy.Raise(good, paid);
        return true;
    }
    // Hats are caught before the open test below, as they are opened but not upgraded.
    if (good.IsHat()) {
        shop.OpenGood(good.Category, model);
        Choose(good);
        events::Shop::OnBuy.Raise(good, paid);
        AskForReview();
        return true;
    }
    // The record decides between opening and upgrading, not the button that was clicked. It must
    // be read before OpenGood(), or a first purchase would look like an upgrade. A good that is
    // open from the start is upgraded by its first purchase.
    if (GoodState::Of(good, shop).IsOpen) {
        shop.UpgradeGood(good.Category, model);
        Choose(good);
        events::Shop::OnUpgrade.Raise(good, paid);
        return true;
    }
    shop.OpenGood(good.Category, model);
    Choose(good);
    events::Shop::OnBuy.Raise(good, paid);
    AskForReview();
    return true;
}

void ShopGrant::Choose(const GoodData& good) {
    ShopData& shop = SaveSystem::ShopData();
    const int model = good.Good.ModelNumber;
    switch (good.Category) {
        case ShopCategories::Shovels:
        case ShopCategories::Drills:
        case ShopCategories::Hoovers:
            shop.GetData(good.Category)->ChoosenModel = model;
            events::ShopUpgradePanel::OnChooseTool.Raise(good.Category);
            break;
        case ShopCategories::Backpacks:
            shop.Backpacks.ChoosenModel = model;
            break;
        case ShopCategories::Lamps:
            if (good.IsHat()) {
                // With hat 2 on, choosing 2 gives -1, no hat, and choosing 3 gives 3.
                shop.Hats.ChoosenModel = shop.Hats.ChoosenModel == model ? -1 : model;
            }
            break;
        case ShopCategories::Ropes:
            shop.Ropes.ChoosenModel = model;
            events::ShopUpgradePanel::OnChooseRope.Raise();
            break;
        default:
            // Nothing is recorded for the remaining categories, so no choice is announced either.
            return;
    }
    events::ShopUpgradePanel::OnChoosenClick.Raise();
}
