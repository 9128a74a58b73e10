/*
 * Checks the consumables' settings as they are read, and finds a plant's effect by the name of its
 * type. The lists of models are held against the shop's catalogue, so that a model number sold
 * there is also an index into the matching list.
 */
#include "game/tools/throwables/ThrowablesSettings.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "game/catalogue/GoodData.h"

namespace {

// How many models the shop sells of a consumable; hats are sold among the lamps.
size_t ModelsSold(ShopCategories category) {
    size_t count = 0;
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (good.Category == category && !good.IsHat()) {
            // Model numbers count from 0, so the highest plus one is the size needed: goods
            // numbered 0 and 2 give 3, and a category without goods gives 0.
            count = std::max<size_t>(count, good.Good.ModelNumber + 1);
        }
    }
    return count;
}

}  // namespace

void LampSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(!Colors.empty() && Colors.size() == ShaderColors.size(),
               "a lamp needs as many glass colours as light colours, and at least one");
}

const PlantConsumableSettingsSO& PlantModelSettings::Effect() const {
    return Assets::Named<PlantConsumableSettingsSO>(NameOf(PlantType));
}

void SodaSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(EmptyModel, "a soda needs an EmptyModel");
}

void ThrowablesSettings::AfterRead(const JsonIn& in) const {
    in.Require(Bombs.size() == ModelsSold(ShopCategories::Bombs),
               "there must be a bomb for each bomb in goods.json");
    in.Require(Lamps.size() == ModelsSold(ShopCategories::Lamps),
               "there must be a lamp for each lamp in goods.json");
    in.Require(Sodas.size() == ModelsSold(ShopCategories::Soda),
               "there must be a soda for each soda in goods.json");
    in.Require(Plants.size() == ModelsSold(ShopCategories::Plants),
               "there must be a plant for each plant in goods.json");
    for (const PlantModelSettings& plant : Plants) {
        // The result is dropped: this makes the lookup of Effect() for each plant while the
        // settings are being read.
        Assets::Named<PlantConsumableSettingsSO>(NameOf(plant.PlantType));
    }
}
