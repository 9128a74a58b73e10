/*
 * Manages what the shop has opened, upgraded and sold. Goods come in two kinds: models with an
 * open flag and a level, found through GetData, and consumables with amounts, found through
 * GetConsumableData. Each lookup returns null for a category of the other kind, and the methods
 * that change goods use that to ignore calls that do not apply.
 */
#include "game/records/ShopData.h"

#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"

namespace {

// Serves both gains and spending: a negative amount takes away, and the count stops at 0.
void AddToCount(int& count, int more) {
    count = std::max(SaturatingAdd(count, more), 0);
}

// Also decides what can be upgraded, since UpgradeGood does nothing for a category without an
// event. Ropes have models but no event, so their levels stay as they are.
Event<>* UpgradeEventOf(ShopCategories category) {
    switch (category) {
        case ShopCategories::Shovels:
            return &events::ShopData::OnUpgradeShovel;
        case ShopCategories::Drills:
            return &events::ShopData::OnUpgradeDrill;
        case ShopCategories::Hoovers:
            return &events::ShopData::OnUpgradeHoover;
        case ShopCategories::Backpacks:
            return &events::ShopData::OnUpgradeBackpack;
        case ShopCategories::Radar:
            return &events::ShopData::OnUpgradeRadar;
        default:
            return nullptr;
    }
}

}  // namespace

bool ShopCategoryData::HasSomethingOpen() const {
    return std::find(IsOpen.begin(), IsOpen.end(), true) != IsOpen.end();
}

int ShopCategoryData::GetMaxOpenedModel() const {
    int model = MaxLimit - 1;
    // Searches from the top, so with models 0 and 3 open the answer is 3. It also gives 0 when
    // nothing is open; HasSomethingOpen tells the two cases apart.
    while (model > 0 && !IsOpen[model]) {
        --model;
    }
    return model;
}

bool ShopCategoryData::IsModelOnMax(int model) const {
    return GetLevelForModel(model) >= GlobalConstants::ToolsMaxUpgradeLevel;
}

void ShopCategoryData::AfterRead(const JsonIn&) {
    // The range starts at -1, which is no model index, so test the value before indexing with it.
    ChoosenModel = std::clamp(ChoosenModel, -1, MaxLimit - 1);
    for (int& level : Levels) {
        level = std::clamp(level, 0, GlobalConstants::NewUpgradesCount);
    }
}

void ShopConsumableData::Add(int model, int count) {
    AddToCount(ClampedAt(Amounts, model), count);
    events::ShopConsumableData::OnChangeAmount.Raise();
}

// Adds to a separate tally of purchases, which using up the stock through Add does not lower.
void ShopConsumableData::Buy(int model, int count) {
    AddToCount(ClampedAt(Buyed, model), count);
}

int ShopConsumableData::GetNotEmptyCount() const {
    return static_cast<int>(
        std::count_if(Amounts.begin(), Amounts.end(), [](int amount) { return amount > 0; }));
}

int ShopConsumableData::GetOrderedNotEmptyNumber(int number) const {
    for (int model = 0; model < MaxLimit; ++model) {
        // The number counts down only on models in stock, because the left test is made first.
        // With amounts 0, 5, 0, 2, number 0 gives model 1 and number 1 gives model 3; number 2
        // finds nothing and falls through to 0.
        if (Amounts[model] != 0 && number-- == 0) {
            return model;
        }
    }
    return 0;
}

void ShopConsumableData::AfterRead(const JsonIn&) {
    KeepAtLeastZero(Amounts);
    KeepAtLeastZero(Buyed);
}

ShopCategoryData* ShopData::GetData(ShopCategories category) {
    switch (category) {
        case ShopCategories::Shovels:
            return &Shovels;
        case ShopCategories::Drills:
            return &Drills;
        case ShopCategories::Hoovers:
            return &Hoovers;
        case ShopCategories::Backpacks:
            return &Backpacks;

        case ShopCategories::Ropes:
            return &Ropes;
        case ShopCategories::Radar:
            return &Radar;
        default:
            return nullptr;
    }
}

ShopConsumableData* ShopData::GetConsumableData(ShopCategories category) {
    switch (category) {
        case ShopCategories::Lamps:
            return &Lamps;
        case ShopCategories::Bombs:
            return &Bombs;
        case ShopCategories::Soda:
            return &Soda;
        case ShopCategories::Plants:
            return &Plants;
        default:
            return nullptr;
    }
}

void ShopData::OpenGood(ShopCategories category, int modelNumber) {
    // For Lamps this opens a hat, as lamps themselves are consumables and have no open flag.
    if (ShopCategoryData* models = category == ShopCategories::Lamps ? &Hats : GetData(category)) {
        models->SetIsOpenForModel(modelNumber, true);
    }
}

void ShopData::UpgradeGood(ShopCategories category, int modelNumber) {
    if (Event<>* upgraded = UpgradeEventOf(category)) {
        // GetData is used without a null test because every category with an event also has models
        // there. A category added to UpgradeEventOf must be added to GetData as well.
        ++ClampedAt(GetData(category)->Levels, modelNumber);
        upgraded->Raise();
    }
}

void ShopData::AddConsumable(ShopCategories category, int modelNumber, int count) {
    if (ShopConsumableData* stock = GetConsumableData(category)) {
        // The stock event goes out before the purchase tally is raised, so a listener still sees
        // the old tally.
        stock->Add(modelNumber, count);
        stock->Buy(modelNumber, count);
    }
}

// Converts levels from the old upgrade scale in place, so it is meant for levels not converted
// yet. Radar and Ropes are left as they are.
void ShopData::TryToRecalculateUpgrades() {
    using namespace GlobalConstants;
    for (ShopCategoryData* category : {&Shovels, &Drills, &Hoovers, &Backpacks}) {
        for (int& level : category->Levels) {
            level = std::clamp(level * (NewUpgradesCount / OldUpgradesCount), 0, NewUpgradesCount);
        }
    }
}

// Maps what the hand holds to its shop models, with null for objects that have none, so callers
// must test the result.
ShopCategoryData* ShopData::ToolsOf(HandObjectsTypes type) {
    switch (type) {
        case HandObjectsTypes::Shovel:
            return &Shovels;
        case HandObjectsTypes::Drill:
            return &Drills;
        case HandObjectsTypes::Hoover:
            return &Hoovers;
        default:
            return nullptr;
    }
}
