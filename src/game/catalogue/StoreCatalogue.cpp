/*
 * Finds store products by identifier and checks the product and offer tables once they are read.
 * The `Of` lookups index those tables by enum place with no range check, so they lean on the
 * counts required here. Products must also stand in enum order.
 */
#include "game/catalogue/StoreCatalogue.h"

#include <set>

#include "engine/assets/JsonIn.h"

const StoreProduct* StoreCatalogue::WithId(std::string_view id) const {
    for (const StoreProduct& product : Products) {
        if (product.Id == id) {
            return &product;
        }
    }
    return nullptr;
}

void StoreCatalogue::AfterRead(const JsonIn& in) const {
    in.Require(Products.size() == EnumCount<StoreProductNames>, "every product needs one entry");
    std::set<std::string_view> ids;
    for (const StoreProduct& product : Products) {
        // While identifiers stay distinct, the size of the set is this product's place: after two
        // products it is 2, so the third must be the enum's value at 2.
        in.Require(product.Product == EnumValues<StoreProductNames>()[ids.size()],
                   "the products must stand in the order of their names");
        in.Require(!product.Id.empty() && ids.insert(product.Id).second,
                   "each product needs an identifier of its own");
        in.Require(product.Price > 0 && product.Roubles > 0, "a product needs its prices");
    }
}

void OfferCatalogue::AfterRead(const JsonIn& in) const {
    in.Require(Special.size() == EnumCount<SpecialOfferType> &&
                   Starter.size() == EnumCount<StarterOfferType> &&
                   Smart.size() == EnumCount<SmartOfferType> &&
                   Initial.size() == EnumCount<InitialOfferType>,
               "every offer needs one entry");
}
