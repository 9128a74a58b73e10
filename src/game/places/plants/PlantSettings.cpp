/*
 * Refuses garden tuning that would break its readers, and finds a plant by its kind. The AfterRead
 * checks come first, so later code such as PlantTimersUI::Build can follow the pointer from Find
 * without testing it.
 */
#include "game/places/plants/PlantSettings.h"

#include "engine/assets/JsonIn.h"

void PlantSettingSO::AfterRead(const JsonIn& in) const {
    constexpr size_t stages = GlobalConstants::MaxPlantLevel;
    in.Require(
        StageTimers.size() == stages && PourPrices.size() == stages && Stages.size() == stages,
        "a plant has a timer, a watering price and a model for each of its three stages");
    in.Require(Collectable != nullptr && Collectable->Type == CollectableTypes::Plant,
               "a plant's Collectable is a find of the Plant type");
    in.Require(!ProducePoints.empty(), "a grown plant carries its produce at its ProducePoints");
}

const PlantSettingSO* PlantListSettingsSO::Find(PlantTypes type) const {
    const auto found =
        std::find_if(Plants.begin(), Plants.end(),
                     [type](const PlantSettingSO& plant) { return plant.Type == type; });
    return found == Plants.end() ? nullptr : &*found;
}

std::string PlantListSettingsSO::GetLocalizedName(PlantTypes type) const {
    // Takes a kind that has no plant as well: the name is then a fixed English text, not a null
    // dereference.
    const PlantSettingSO* plant = Find(type);
    return plant ? plant->GetLocalizedName() : "Undefined Plant";
}

void PlantSettings::AfterRead(const JsonIn& in) const {
    // An upper limit only, so a location with fewer beds, or none, still passes.
    in.Require(std::ssize(Beds) <= GlobalConstants::MaxPlantsOnScene,
               "a location has eight beds at most");
    // Kinds are the numbers from 0 to PlantTypes - 1, the same walk that builds the timers' chips.
    for (int kind = 0; kind < GlobalConstants::PlantTypes; ++kind) {
        in.Require(List.Find(static_cast<PlantTypes>(kind)) != nullptr,
                   "each of the six kinds in play needs its plant");
    }
    in.Require(Bed && WetBed && FertilizedBed && FertilizeSign,
               "the beds need their three looks and the fertilizer's sign");
}
