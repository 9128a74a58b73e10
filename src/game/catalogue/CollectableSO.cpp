/*
 * Answers questions about one find from its own fields, and checks and completes those fields once
 * they are read. GetLocalizedName and GetLocalizedDesc rely on AfterRead, which fills in the text
 * keys left empty.
 */
#include "game/catalogue/CollectableSO.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"

bool CollectableSO::NeedBackPack() const {
    using enum CollectableTypes;
    // The carried kinds are named one by one, so a type added later needs no backpack until it is
    // listed here.
    const bool isCarried = Type == DefaultCollectable || Type == SignWithText || Type == HouseTrash;
    return !AutoSell && isCarried && Weight != 0;
}

bool CollectableSO::CanBeScanned() const {
    using enum CollectableTypes;
    return Type != Battery && Type != Trash && Type != HouseTrash && Type != SpecialOffer &&
           Type != NativeIAP;
}

std::string CollectableSO::GetLocalizedName() const {
    return Localize(LocalizedName);
}

std::string CollectableSO::GetLocalizedDesc() const {
    return Localize(LocalizedDesc);
}

void CollectableSO::AfterRead(const JsonIn& in) {
    in.Require(Model != nullptr, "a find needs a Model");
    in.Require(Size > 0, "Size must be above 0");
    in.Require(Weight >= 0 && SellPrice >= 0, "Weight and SellPrice cannot be negative");
    in.Require(Type != CollectableTypes::SignWithText || !SignText.empty(),
               "a sign needs its SignText");
    in.Require(StockModel >= 0, "StockModel cannot be negative");
    // Built from Name, which must be set by now: a find named Coin gets Collectable_Coin_Name. A
    // key that was given is kept.
    if (LocalizedName.empty()) {
        LocalizedName = "Collectable_" + Name + "_Name";
    }
    if (LocalizedDesc.empty()) {
        LocalizedDesc = "Collectable_" + Name + "_Desc";
    }
}
