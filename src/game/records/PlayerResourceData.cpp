/*
 * Changes the currencies and the carried finds, and tells listeners about each change. Currency
 * changes all end in AddCurrency, which stores the new total before raising its event, so a
 * listener sees the same number in the record. The collectable methods send the whole map instead
 * of the one changed entry.
 */
#include "game/records/PlayerResourceData.h"

#include "game/events/Foundation.h"

namespace raised = events::PlayerResourceData;

void PlayerResourceData::AddCurrency(int value, ResourceTypes type) {
    Resources[type] = SaturatingAdd(Resources[type], value);
    raised::OnChangeResource.Raise(type, Resources[type]);
}

bool PlayerResourceData::TryToRemoveCurrency(int value, ResourceTypes type) {
    // Tested before anything changes, so a refused payment leaves the total alone and raises no
    // event.
    if (!IsEnoughCurrency(value, type)) {
        return false;
    }
    RemoveCurrency(type, value);
    return true;
}

void PlayerResourceData::RemoveCurrency(ResourceTypes type, int value) {
    // Negates as a double because the lowest int has no positive counterpart that fits in an int.
    AddCurrency(RoundToInt(-static_cast<double>(value)), type);
}

void PlayerResourceData::AddCollectable(const std::string& collectableKey) {
    // A key not carried yet is created with 0, so the first find of a kind counts as 1.
    Collectables[collectableKey] = SaturatingAdd(Collectables[collectableKey], 1);
    raised::OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::RemoveCollectable(const std::string& collectableKey) {
    Collectables.erase(collectableKey);
    raised::OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::RemoveCollectableAmount(const std::string& collectableKey) {
    const auto carried = Collectables.find(collectableKey);
    if (carried == Collectables.end()) {
        return;
    }
    // The last one takes its key along, since a key may stay only while its count is above 0.
    if (--carried->second <= 0) {
        Collectables.erase(carried);
    }
    raised::OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::ClearCollectables() {
    Collectables.clear();
    raised::OnChangeCollectables.Raise(Collectables);
}

void PlayerResourceData::AfterRead(const JsonIn&) {
    // Goes through every currency, so one that is absent from the map is also added, at 0.
    for (const ResourceTypes type : EnumValues<ResourceTypes>()) {
        Resources[type] = std::max(Resources[type], 0);
    }
    std::erase_if(Collectables, [](const auto& entry) { return entry.second <= 0; });
}

// Only announces the earning; the amount reaches Resources through AddCurrency.
void GlobalEventsManager::EarnSoftCurrency(int amount) {
    events::GlobalEventsManager::OnEarnSoftCurrency.Raise(amount);
}

void GlobalEventsManager::EarnHardCurrency(int amount) {
    events::GlobalEventsManager::OnEarnHardCurrency.Raise(amount);
}
