/*
 * Each find puts exactly one unit into its own stock in SaveSystem before it raises its event, so
 * listeners get the find when the stock already counts it.
 */
#include "game/treasure/kinds/StockedCollectables.h"

#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

void PlantCollectable::AddToResources() {
    SaveSystem::ShopData().Plants.Add(_item.StockModel, 1);
    events::PlantCollectable::OnCollectPlant.Raise(*this);
}

void PlantSeedCollectable::AddToResources() {
    SaveSystem::Data().Plants.AddSeed(_item.Seed, 1);
    events::PlantSeedCollectable::OnCollectPlantSeed.Raise(*this);
}

void SodaCollectable::AddToResources() {
    SaveSystem::ShopData().Soda.Add(_item.StockModel, 1);
    events::SodaCollectable::OnCollectSoda.Raise(*this);
}
