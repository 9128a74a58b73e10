#pragma once

#include <string_view>

#include "game/common/OfferTypes.h"
#include "game/common/PlayerTypes.h"

// What each paid product gives the player. Nothing here saves: whoever grants saves once, with
// the payment's id beside what it gave.
class PurchaseGrants {
public:
    static void OnBuySpecialOffer(SpecialOfferType type);
    static void OnBuyStarterOffer(StarterOfferType type);
    static void OnBuySmartOffer(SmartOfferType type);
    static void OnBuyInitialOffer(InitialOfferType type);

    // By the product's identifier; false for one that no product has.
    static bool MakePurchase(std::string_view productId);
    static void Grant(StoreProductNames product);
    // For a product bought once for good: gives it again only when the record has lost it.
    static bool Restore(StoreProductNames product);
    static bool IsHeld(StoreProductNames product);
    // Bought once and for good, so that offering it again would sell nothing.
    static bool IsOwnedForGood(StoreProductNames product);

    // The product that each offer is sold as.
    static StoreProductNames ProductOf(SpecialOfferType type);
    static StoreProductNames ProductOf(StarterOfferType type);
    static StoreProductNames ProductOf(SmartOfferType type);
    static StoreProductNames ProductOf(InitialOfferType type);

    // Each opens the model and makes it the chosen one.
    static void OpenTool(HandObjectsTypes type, int modelNumber);
    static void OpenRope(int modelNumber);
    static void OpenBackpack(int modelNumber);
    static void OpenHat(int modelNumber);
    static void AddLamp(int model, int count);
    static void AddBomb(int model, int count);
    static void AddSoda(int model, int count);
};
