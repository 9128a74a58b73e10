/*
 * Turns a paid product into what the player receives. Grant tries the special offers, the starter
 * offers, the smart offers, the initial offer and the elite tools in that order, and takes
 * whatever is left for a currency pack. An offer is noted in the purchase record, its currency
 * bonuses are paid, and its goods are written to the save data or announced by an event. No method
 * here calls for a save, so the caller has to do it afterwards. Grant does not ask whether a
 * product is already held: a second call pays the bonuses again, and only Restore looks first.
 */
#include "game/services/purchases/PurchaseGrants.h"

#include "engine/assets/Assets.h"
#include "engine/core/Ensure.h"
#include "game/catalogue/GoodData.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"

namespace raised = events::IAP;

namespace {

// The loops below count from 0 to one less than these, so ropes run from 0 to 7. A model added to
// the shop is left out of the grants for every model until its count is raised here.
constexpr int LampModels = 4;
constexpr int RopeModels = 8;
constexpr int SodaModels = 3;
// Each key that a grant gives comes as one of each of these.
constexpr CollectableRarity KeyRarities[] = {CollectableRarity::Default, CollectableRarity::Rare,
                                             CollectableRarity::Epic};

const OfferCatalogue& Offers() {
    return Assets::Settings<OfferCatalogue>();
}

// An amount of 0 means that the offer has no such bonus, and then no earning is reported either.
// The report follows the change, so a listener that reads the balance finds the new one.
void AddBonuses(const OfferData& offer) {
    PlayerResourceData& resources = SaveSystem::Resources();
    if (offer.GameCurrencyBonus > 0) {
        resources.AddCurrency(offer.GameCurrencyBonus, ResourceTypes::Money);
        GlobalEventsManager::EarnSoftCurrency(offer.GameCurrencyBonus);
    }
    if (offer.HardCurrencyBonus > 0) {
        resources.AddCurrency(offer.HardCurrencyBonus, ResourceTypes::HardCurrency);
        GlobalEventsManager::EarnHardCurrency(offer.HardCurrencyBonus);
    }
}

// The flag is written even when no ads system exists. A running one is also told to take down the
// banner that may be on screen.
void TurnAdsOff() {
    SaveSystem::Ads().IsAdsEnabled = false;
    if (AdsSystem::Instance()) {
        AdsSystem::Instance()->HideBanner();
    }
}

// The number counts for each rarity, not in total: 2 gives two keys of each of the three, six in
// all.
void AddKeys(int times) {
    for (const CollectableRarity rarity : KeyRarities) {
        SaveSystem::Data().Chests.AddKey(rarity, times);
    }
}

// Goes through AddBomb for each model, so OnBuyBombs is raised once a model and not once a grant.
void AddBombsOfEveryModel(int count) {
    for (int model = 0; model < GlobalConstants::BombTypesAmount; ++model) {
        PurchaseGrants::AddBomb(model, count);
    }
}

void AddLampsOfEveryModel(int count) {
    for (int model = 0; model < LampModels; ++model) {
        PurchaseGrants::AddLamp(model, count);
    }
}

// Raises OnBuyTools three times, with false for the shovel and true for the drill and the hoover.
void OpenTools(int model) {
    PurchaseGrants::OpenTool(HandObjectsTypes::Shovel, model);
    PurchaseGrants::OpenTool(HandObjectsTypes::Drill, model);
    PurchaseGrants::OpenTool(HandObjectsTypes::Hoover, model);
}

// The currency packs give what their card in the currency shop says.
void GrantPack(StoreProductNames product) {
    // The first currency card whose price names the product is paid and ends the search, so a
    // second card with the same product adds nothing. A product without such a card gives nothing.
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (!good.Price.IsIAP() || good.Price.IAPName != product || !good.IsCurrency()) {
            continue;
        }
        const bool isMoney = good.Good.Type == GoodTypes::GameCurrency;
        SaveSystem::Resources().AddCurrency(
            good.Good.Amount, isMoney ? ResourceTypes::Money : ResourceTypes::HardCurrency);
        if (isMoney) {
            GlobalEventsManager::EarnSoftCurrency(good.Good.Amount);
        } else {
            GlobalEventsManager::EarnHardCurrency(good.Good.Amount);
        }
        return;
    }
}

using enum StoreProductNames;

// Ties a store product to the special offer that it pays for. The table is read both ways: Grant
// and IsHeld go from product to offer, ProductOf goes back. The first match wins, so a product or
// an offer should stand in one row only.
struct SpecialRow {
    StoreProductNames Product;
    SpecialOfferType Offer;
};

// A new special offer needs a row here. Without it ProductOf aborts for the offer, and Grant
// passes the product on to the later kinds, down to the currency packs.
const SpecialRow SpecialRows[] = {
    {RemoveAds, SpecialOfferType::RemoveAds},
    {SpecialOfferMoney, SpecialOfferType::Money},
    {InfiniteBackpack, SpecialOfferType::InfiniteBackpack},
    {InfiniteStamina, SpecialOfferType::InfiniteStamina},
    {InfiniteDrill, SpecialOfferType::InfiniteDrill},
    {MoneyKing, SpecialOfferType::BigMoney},
    {Morshu, SpecialOfferType::Morshu},
    {InfiniteHooverBag, SpecialOfferType::InfiniteHoover},
    {LordOfTheKeys, SpecialOfferType::LordOfTheKeys},
    {Crystallizer, SpecialOfferType::HardCurrency},
    {ShovelAccelerator, SpecialOfferType::ShovelAccelerator},
    {SodaPack, SpecialOfferType::Soda},
    {RemoveAdsExtra, SpecialOfferType::RemoveAdsExtra},
    {Seeds, SpecialOfferType::Seeds},
    {Seeds_Sale_50, SpecialOfferType::SeedsSale50},
    {Fertilizer, SpecialOfferType::Fertilize},
    {Fertilizer_Sale_50, SpecialOfferType::FertilizeSale50},
    {InfiniteRadar, SpecialOfferType::InfiniteRadar},
    {MasterMechanic, SpecialOfferType::DrillingRigMechanic},
    {PowerfulDrillLaunch, SpecialOfferType::DrillingRigPowerfulLaunch},
};

// The same link for starter offers, searched in the same two directions.
struct StarterRow {
    StoreProductNames Product;
    StarterOfferType Offer;
};

const StarterRow StarterRows[] = {
    {StarterToolsSet, StarterOfferType::ToolsPackLevel2},
    {ToolsPack3, StarterOfferType::ToolsPackLevel3},
    {ToolsPack4, StarterOfferType::ToolsPackLevel4},
    {ToolsPack5, StarterOfferType::ToolsPackLevel5},
    {ToolsPack6, StarterOfferType::ToolsPackLevel6},
    {Shovel3, StarterOfferType::ShovelLevel3},
    {Shovel4, StarterOfferType::ShovelLevel4},
    {Shovel5, StarterOfferType::ShovelLevel5},
    {Shovel6, StarterOfferType::ShovelLevel6},
    {Drill3, StarterOfferType::DrillLevel3},
    {Drill4, StarterOfferType::DrillLevel4},
    {Drill5, StarterOfferType::DrillLevel5},
    {Drill6, StarterOfferType::DrillLevel6},
    {Hoover3, StarterOfferType::HooverLevel3},
    {Hoover4, StarterOfferType::HooverLevel4},
    {Hoover5, StarterOfferType::HooverLevel5},
    {Hoover6, StarterOfferType::HooverLevel6},
    {MinerHat2, StarterOfferType::MinerHatLevel2},
    {MinerHat3, StarterOfferType::MinerHatLevel3},
    {ChipsSmallSize, StarterOfferType::Chips_Small},
    {ChipsMediumSize, StarterOfferType::Chips_Medium},
    {ChipsLargeSize, StarterOfferType::Chips_Large},
    {CrystallsSmallSize, StarterOfferType::Hard_Small},
    {CrystallsMediumSize, StarterOfferType::Hard_Medium},
    {CrystallsLargeSize, StarterOfferType::Hard_Large},
    {SuperEnergyBooster, StarterOfferType::EnergyX3},
    {SuperBackpack, StarterOfferType::BackpackX3},
    {SuperDrillBattery, StarterOfferType::DrillEnergyX3},
    {SuperHooverBag, StarterOfferType::HooverEnergyX3},
    {ShovelSpeed, StarterOfferType::ShovelSpeedX2},
    {Lamps, StarterOfferType::Lamps},
    {Bombs, StarterOfferType::Bombs},
    {Keys, StarterOfferType::Keys},
};

// The pointer leads into a constant table and stays valid. Null is an ordinary answer: it sends
// Grant and IsHeld on to the next kind of product.
const SpecialRow* SpecialOf(StoreProductNames product) {
    for (const SpecialRow& row : SpecialRows) {
        if (row.Product == product) {
            return &row;
        }
    }
    return nullptr;
}

const StarterRow* StarterOf(StoreProductNames product) {
    for (const StarterRow& row : StarterRows) {
        if (row.Product == product) {
            return &row;
        }
    }
    return nullptr;
}

// Elite tools are not offers and have no row in the tables, so they are told apart here. No value
// means that the product is something else.
std::optional<HandObjectsTypes> EliteToolOf(StoreProductNames product) {
    switch (product) {
        case EliteShovel:
            return HandObjectsTypes::Shovel;
        case EliteDrill:
            return HandObjectsTypes::Drill;
        case EliteHoover:
            return HandObjectsTypes::Hoover;
        default:
            return std::nullopt;
    }
}

}  // namespace

void PurchaseGrants::OnBuySpecialOffer(SpecialOfferType type) {
    using enum SpecialOfferType;
    // The record is told before any event below is raised, so listeners run after the purchase has
    // been noted.
    SaveSystem::Purchases().OnBuySpecialOffer(type);
    const OfferData& offer = Offers().Of(type);
    AddBonuses(offer);
    switch (type) {
        case RemoveAds:
            TurnAdsOff();
            break;
        case InfiniteBackpack:
            raised::OnBuyInfiniteBackpack.Raise();
            break;
        case InfiniteStamina:
            raised::OnBuyInfiniteStamina.Raise();
            break;
        case InfiniteDrill:
            raised::OnBuyInfiniteDrillStamina.Raise();
            break;
        case Morshu:
            // Counts are read by their place in the offer: 0 for lamps and 2 for bombs. Ropes are
            // opened rather than counted, so place 1 is not read. As each opened rope becomes the
            // chosen one, the last, number 7, stays chosen.
            AddLampsOfEveryModel(offer.Count(0));
            for (int rope = 0; rope < RopeModels; ++rope) {
                OpenRope(rope);
            }
            AddBombsOfEveryModel(offer.Count(2));
            break;
        case InfiniteHoover:
            raised::OnBuyInfiniteHooverStamina.Raise();
            break;
        case LordOfTheKeys:
            AddKeys(offer.Count(0));
            break;
        case ShovelAccelerator:
            raised::OnBuyShovelAccelerator.Raise(static_cast<float>(offer.Count(0)));
            break;
        case Soda:
            for (int model = 0; model < SodaModels; ++model) {
                // The model number is also the place of its count, so each soda can come in its
                // own amount.
                AddSoda(model, offer.Count(model));
            }
            break;
        case RemoveAdsExtra:
            AddBombsOfEveryModel(offer.Count(0));
            AddKeys(offer.Count(1));
            for (int model = 0; model < SodaModels; ++model) {
                AddSoda(model, offer.Count(2));
            }
            break;
        case Seeds:
        case SeedsSale50:
            // Both seed offers share this loop, but the count comes from the offer that was
            // bought, so the two can give different amounts.
            for (int plant = 0; plant < GlobalConstants::PlantTypes; ++plant) {
                SaveSystem::Data().Plants.AddSeed(static_cast<PlantTypes>(plant), offer.Count(0));
            }
            break;
        case Fertilize:
        case FertilizeSale50:
            // The 2 is fixed here and does not come from the offer's counts, so both fertilizer
            // offers act alike.
            SaveSystem::Data().Plants.IncreaseGrowSpeedCoefficient(2);
            break;
        case InfiniteRadar:
            raised::OnBuyInfiniteRadarStamina.Raise();
            break;
        case DrillingRigMechanic:
            raised::OnBuyDrillingRigMechanic.Raise();
            break;
        case DrillingRigPowerfulLaunch:
            raised::OnBuyDrillingRigPowerfulLaunch.Raise();
            break;
        // These three give currency only, which AddBonuses has already paid. They are listed
        // because the switch has no default, which lets a compiler warn about an offer without a
        // case.
        case Money:
        case BigMoney:
        case HardCurrency:
            break;
    }
}

void PurchaseGrants::OnBuyStarterOffer(StarterOfferType type) {
    using enum StarterOfferType;
    using enum HandObjectsTypes;
    SaveSystem::Purchases().OnBuyStarterOffer(type);
    const OfferData& offer = Offers().Of(type);
    AddBonuses(offer);
    // The models of the tool packs, and of the single tools from level 3 on.
    constexpr int packModels[] = {1, 2, 3, 5, 6};
    // Indexed by the distance from the level 3 offer of the same tool. ShovelLevel5 is two places
    // after ShovelLevel3, so it opens toolModels[2], which is model 5.
    constexpr int toolModels[] = {2, 3, 5, 6};
    const int index = IndexOf(type);
    const auto count = static_cast<float>(offer.Count(0));
    // The chain of ranges depends on the order of StarterOfferType: the five packs from 0, then
    // shovels, drills, hoovers and hats. A value inserted among them would shift the indexes or
    // fall into the wrong range.
    if (type <= ToolsPackLevel6) {
        // A pack's index is used twice: ToolsPackLevel4 has index 2, which opens model 3 of all
        // three tools and backpack 3.
        OpenTools(packModels[index]);
        OpenBackpack(index + 1);
    } else if (type <= ShovelLevel6) {
        OpenTool(Shovel, toolModels[index - IndexOf(ShovelLevel3)]);
    } else if (type <= DrillLevel6) {
        OpenTool(Drill, toolModels[index - IndexOf(DrillLevel3)]);
    } else if (type <= HooverLevel6) {
        OpenTool(Hoover, toolModels[index - IndexOf(HooverLevel3)]);
    } else if (type <= MinerHatLevel3) {
        // MinerHatLevel2 gives hat 1 and MinerHatLevel3 gives hat 2.
        OpenHat(index - IndexOf(MinerHatLevel2) + 1);
    } else if (type == EnergyX3) {
        raised::OnBuyBoosterEnergy.Raise(count);
    } else if (type == BackpackX3) {
        raised::OnBuyBoosterBackpack.Raise(count);
    } else if (type == DrillEnergyX3) {
        raised::OnBuyBoosterDrill.Raise(count);
    } else if (type == HooverEnergyX3) {
        raised::OnBuyBoosterHoover.Raise(count);
    } else if (type == ShovelSpeedX2) {
        raised::OnBuyBoosterShovel.Raise(count);
    } else if (type == StarterOfferType::Lamps) {
        AddLampsOfEveryModel(offer.Count(0));
    } else if (type == StarterOfferType::Bombs) {
        AddBombsOfEveryModel(offer.Count(0));
    } else if (type == StarterOfferType::Keys) {
        AddKeys(offer.Count(0));
    }
    // Asked for each starter offer, whatever it has opened. No branch above names the chip and
    // crystal offers, so they bring only their bonuses and this.
    if (offer.HasRemoveAds) {
        TurnAdsOff();
    }
    // A starter offer bought counts as the first smart offer bought.
    SaveSystem::Purchases().SmartOfferResult = {SmartOfferType::Smart_Offer_Start_1, true};
}

void PurchaseGrants::OnBuySmartOffer(SmartOfferType type) {
    using enum SmartOfferType;
    using enum HandObjectsTypes;
    SaveSystem::Purchases().OnBuySmartOffer(type);
    const OfferData& offer = Offers().Of(type);
    AddBonuses(offer);
    // Model numbers are written out here, while amounts come from the offer. The places of the
    // counts follow the order of the calls: Smart_Offer_Base_1 opens a shovel and a backpack
    // first, so its bombs read place 2 and its lamps place 3. Reordering the items in the
    // catalogue would therefore change the amounts given.
    switch (type) {
        case Smart_Offer_Start_1:
            OpenTool(Shovel, 3);
            OpenTool(Drill, 3);
            OpenBackpack(3);
            break;
        case Smart_Offer_Low_1:
            OpenTool(Shovel, 2);
            OpenTool(Hoover, 2);
            OpenBackpack(2);
            break;
        case Smart_Offer_Low_2:
            OpenTool(Shovel, 2);
            OpenHat(1);
            OpenRope(4);
            break;
        case Smart_Offer_Base_1:
            OpenTool(Shovel, 3);
            OpenBackpack(3);
            AddBomb(4, offer.Count(2));
            AddLamp(2, offer.Count(3));
            break;
        case Smart_Offer_Base_2:
            OpenTool(Hoover, 2);
            OpenTool(Drill, 2);
            break;
        case Smart_Offer_High_1:
            OpenTool(Shovel, 3);
            OpenBackpack(5);
            break;
        case Smart_Offer_High_2:
            OpenTool(Drill, 3);
            OpenBackpack(5);
            break;
        case Smart_Offer_High_3:
            OpenTool(Hoover, 3);
            OpenBackpack(5);
            break;
        case Smart_Offer_High_4:
            OpenTool(Shovel, 3);
            OpenTool(Hoover, 3);
            break;
        case Smart_Offer_High_5:
            OpenHat(2);
            AddBomb(1, offer.Count(1));
            AddBomb(4, offer.Count(2));
            AddLamp(1, offer.Count(3));
            break;
        case Smart_Offer_Great_1:
            OpenTool(Drill, 6);
            OpenBackpack(5);
            OpenHat(1);
            break;
        case Smart_Offer_Great_2:
            OpenTool(Shovel, 6);
            OpenRope(7);
            break;
        case Smart_Offer_Mega_1:
            OpenTool(Shovel, 5);
            AddBomb(0, offer.Count(1));
            AddLamp(2, offer.Count(2));
            break;
        case Smart_Offer_Mega_2:
            OpenTool(Hoover, 5);
            AddBomb(2, offer.Count(1));
            AddLamp(3, offer.Count(2));
            break;
        case Smart_Offer_Giga:
            // Nothing is opened in this offer, so its counts start at place 0. Each model has a
            // count of its own.
            AddLamp(2, offer.Count(0));
            AddLamp(1, offer.Count(1));
            AddBomb(4, offer.Count(2));
            AddBomb(2, offer.Count(3));
            break;
    }
}

void PurchaseGrants::OnBuyInitialOffer(InitialOfferType type) {
    PurchasesData& purchases = SaveSystem::Purchases();
    // Set to 1 and not added to, so buying again leaves the mark as it is.
    purchases.InitialOffers[IndexOf(type)] = 1;
    AddBonuses(Offers().Of(type));
    TurnAdsOff();
    AddLamp(1, 10);
    AddBomb(2, 10);
    // Unlike OpenTool, this leaves the chosen shovel alone and raises no OnBuyTools.
    SaveSystem::ShopData().Shovels.SetIsOpenForModel(2, true);
    raised::OnBuyInitialOfferBoosterEnergy.Raise(3);
    purchases.Type = PlayerPayingBehaviourTypes::Whale;
}

// Grants by the text id of a product, with no transaction id to stop a repeat. False means that
// the catalogue does not know the id and that nothing was given.
bool PurchaseGrants::MakePurchase(std::string_view productId) {
    const StoreProduct* product = Assets::Settings<StoreCatalogue>().WithId(productId);
    if (product) {
        Grant(product->Product);
    }
    return product != nullptr;
}

void PurchaseGrants::Grant(StoreProductNames product) {
    if (const SpecialRow* special = SpecialOf(product)) {
        OnBuySpecialOffer(special->Offer);
    } else if (const StarterRow* starter = StarterOf(product)) {
        OnBuyStarterOffer(starter->Offer);
    } else if (const auto smart = EnumFromName<SmartOfferType>(NameOf(product))) {
        // Smart offers need no table, because the product and the offer have the same enum name.
        // ProductOf relies on the same match in the other direction.
        OnBuySmartOffer(*smart);
    } else if (product == InitialOfferPremium) {
        OnBuyInitialOffer(InitialOfferType::Premium);
    } else if (const auto tool = EliteToolOf(product)) {
        OpenTool(*tool, GlobalConstants::IAPModelNumber);
    } else {
        GrantPack(product);
    }
}

bool PurchaseGrants::IsHeld(StoreProductNames product) {
    const PurchasesData& purchases = SaveSystem::Purchases();
    if (const SpecialRow* special = SpecialOf(product)) {
        return purchases.IsSpecialOfferBuyed(special->Offer);
    }
    if (const StarterRow* starter = StarterOf(product)) {
        return purchases.IsStarterOfferBuyed(starter->Offer);
    }
    if (const auto tool = EliteToolOf(product)) {
        // An elite tool has no offer record, so it counts as held when its model is open in the
        // shop data.
        return SaveSystem::ShopData().ToolsOf(*tool)->GetIsOpenForModel(
            GlobalConstants::IAPModelNumber);
    }
    // A product that is in neither table and is no elite tool ends here and counts as not held.
    return false;
}

bool PurchaseGrants::IsOwnedForGood(StoreProductNames product) {
    const StoreProduct& entry = Assets::Settings<StoreCatalogue>().Of(product);
    // A consumable gives false even when its offer is recorded as bought.
    return entry.Kind == platform::ProductKind::NonConsumable && IsHeld(product);
}

StoreProductNames PurchaseGrants::ProductOf(SpecialOfferType type) {
    for (const SpecialRow& row : SpecialRows) {
        if (row.Offer == type) {
            return row.Product;
        }
    }
    // Reached only when the table lacks a row for the offer. Stopping here keeps a wrong product
    // from being put on sale.
    Abort("every special offer has its product");
}

StoreProductNames PurchaseGrants::ProductOf(StarterOfferType type) {
    for (const StarterRow& row : StarterRows) {
        if (row.Offer == type) {
            return row.Product;
        }
    }
    Abort("every starter offer has its product");
}

StoreProductNames PurchaseGrants::ProductOf(SmartOfferType type) {
    // The result is used without a test, so each name in SmartOfferType must also exist in
    // StoreProductNames. A new smart offer has to be added to both.
    return *EnumFromName<StoreProductNames>(NameOf(type));
}

StoreProductNames PurchaseGrants::ProductOf(InitialOfferType) {
    return InitialOfferPremium;
}

bool PurchaseGrants::Restore(StoreProductNames product) {
    // Without this test, a product owned for good would pay its bonuses again each time the store
    // starts. The result tells the caller whether there is anything to save.
    if (IsHeld(product)) {
        return false;
    }
    Grant(product);
    return true;
}

void PurchaseGrants::OpenTool(HandObjectsTypes type, int modelNumber) {
    // A type without a shop category gives null. Nothing is opened then, but the event below is
    // still raised.
    if (ShopCategoryData* tool = SaveSystem::ShopData().ToolsOf(type)) {
        tool->SetIsOpenForModel(modelNumber, true);
        tool->ChoosenModel = modelNumber;
    }
    raised::OnBuyTools.Raise(type != HandObjectsTypes::Shovel);
}

void PurchaseGrants::OpenRope(int modelNumber) {
    ShopCategoryData& ropes = SaveSystem::ShopData().Ropes;
    ropes.SetIsOpenForModel(modelNumber, true);
    // Opening also chooses, so after several calls in a row the last model stays chosen.
    ropes.ChoosenModel = modelNumber;
    raised::OnBuyRope.Raise();
}

void PurchaseGrants::OpenBackpack(int modelNumber) {
    ShopCategoryData& backpacks = SaveSystem::ShopData().Backpacks;
    backpacks.SetIsOpenForModel(modelNumber, true);
    backpacks.ChoosenModel = modelNumber;
    // Raised after the model is open and chosen, so a listener that reads the shop data finds the
    // new backpack.
    raised::OnBuyBackpack.Raise();
}

void PurchaseGrants::OpenHat(int modelNumber) {
    ShopCategoryData& hats = SaveSystem::ShopData().Hats;
    hats.SetIsOpenForModel(modelNumber, true);
    hats.ChoosenModel = modelNumber;
    raised::OnBuyHat.Raise();
}

void PurchaseGrants::AddLamp(int model, int count) {
    // Amounts go to one model and no model is chosen, unlike in the Open methods.
    SaveSystem::ShopData().Lamps.Add(model, count);
    raised::OnBuyLamps.Raise();
}

void PurchaseGrants::AddBomb(int model, int count) {
    SaveSystem::ShopData().Bombs.Add(model, count);
    raised::OnBuyBombs.Raise();
}

void PurchaseGrants::AddSoda(int model, int count) {
    SaveSystem::ShopData().Soda.Add(model, count);
    // Raised for each call, so a grant of all three sodas raises it three times.
    raised::OnBuySoda.Raise();
}
