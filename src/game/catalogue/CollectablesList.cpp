/*
 * Looks finds up by key, number or type, and draws an ordinary find for a dig. The draw filters
 * the list to candidates, has CalculateChances weigh them by depth, then walks the running sum of
 * the weights until it reaches a random value. AfterRead checks what the other methods lean on:
 * one place for each find, and depths and cycles that keep the weights from turning negative.
 */
#include "game/catalogue/CollectablesList.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"

float CollectablesList::GetMaxDepth(CollectableRarity rarity) const {
    switch (rarity) {
        case CollectableRarity::Rare:
            return MaxRareDepth;
        case CollectableRarity::Epic:
            return MaxEpicDepth;
        case CollectableRarity::Legendary:
            return MaxLegendaryDepth;
        default:
            return MaxDefaultDepth;
    }
}

const CollectableSO* CollectablesList::GetCollectableWithRarityAndDepth(
    CollectableRarity rarity, const std::vector<std::string>& lastSpawned, bool canBeSignWithText,
    bool canBeBattery, bool canBeRadar, float depth, SceneNames scene) const {
    std::vector<const CollectableSO*> candidates;
    for (const CollectableSO* item : Collectables) {
        // Recent finds are barred outright, not just made less likely, so a rarity with few finds
        // can run out of candidates and give null.
        const bool isRecent = std::find(lastSpawned.begin(), lastSpawned.end(),
                                        item->CollectableKey()) != lastSpawned.end();
        if (item->Rarity == rarity &&
            (canBeSignWithText || item->Type != CollectableTypes::SignWithText) &&
            (canBeBattery || item->Type != CollectableTypes::Battery) &&
            (canBeRadar || item->Type != CollectableTypes::Radar) && !IsSpecialKind(item->Type) &&
            (!item->IsUnique || item->Scene == scene) && !isRecent) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    const std::vector<float> weights = CalculateChances(rarity, candidates, depth);
    const float drawn = Random::Value();
    float sum = 0;
    // Each find owns a stretch of 0 to 1 as long as its weight. With weights 0.25 and 0.75, a draw
    // of 0.6 passes the first sum and stops at the second find.
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (drawn <= sum) {
            return candidates[i];
        }
    }
    // The float sum can stay just below the draw.
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

std::vector<float> CollectablesList::CalculateChances(
    CollectableRarity rarity, const std::vector<const CollectableSO*>& collectables,
    float depth) const {
    const float cycle = GetMaxDepth(rarity);
    // The sign of the depth does not matter, and the depth is folded into one cycle: -130 with a
    // cycle of 60 becomes 10.
    const float into = std::fmod(std::abs(depth), cycle);
    std::vector<float> weights;
    float sum = 0;
    for (const CollectableSO* item : collectables) {
        // At 10 in a cycle of 60, a RequiredDepth of 10 weighs 1 and one of 40 weighs 0.5; divided
        // by their sum, they become 0.67 and 0.33. The weights keep the order of the candidates,
        // because the draw matches the two by index.
        weights.push_back(1 - std::abs(item->RequiredDepth - into) / cycle);
        sum += weights.back();
    }
    for (float& weight : weights) {
        weight /= sum;
    }
    return weights;
}

const CollectableSO* CollectablesList::GetCollectableByKey(std::string_view key) const {
    const auto found = std::find_if(Collectables.begin(), Collectables.end(),
                                    [key](const CollectableSO* item) { return item->Name == key; });
    return found == Collectables.end() ? nullptr : *found;
}

const CollectableSO* CollectablesList::GetCollectableByNumber(int number) const {
    return number >= 0 && number < static_cast<int>(Collectables.size()) ? Collectables[number]
                                                                         : nullptr;
}

std::optional<int> CollectablesList::GetCollectableNumber(const CollectableSO& config) const {
    // Compares addresses, not keys, so a copy of a listed find has no number.
    // GetCollectableByNumber turns the number back into the same find.
    const auto found = std::find(Collectables.begin(), Collectables.end(), &config);
    if (found == Collectables.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - Collectables.begin());
}

bool CollectablesList::HasType(CollectableTypes type) const {
    return std::any_of(Collectables.begin(), Collectables.end(),
                       [type](const CollectableSO* item) { return item->Type == type; });
}

bool CollectablesList::NotForCollectionAlbum(CollectableTypes type) {
    using enum CollectableTypes;
    // The offers in the yard are bought, not found.
    const CollectableTypes kinds[] = {Battery, Chest, Key,   GiftBox,    Trash,     Piggy,
                                      Safe,    Bone,  Radar, HouseTrash, NativeIAP, SpecialOffer};
    return std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds);
}

bool CollectablesList::IsSpecialKind(CollectableTypes type) {
    using enum CollectableTypes;
    // Differs from the album's list: Battery, Trash, Piggy and Radar may be ordinary finds but
    // stay out of the album, while HardCurrency, PlantSeed and Plant are the reverse.
    const CollectableTypes kinds[] = {Chest,      Key,          HardCurrency, GiftBox,
                                      HouseTrash, Safe,         Bone,         PlantSeed,
                                      Plant,      SpecialOffer, NativeIAP};
    return std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds);
}

// Saves store places in the list, so every find must have one, once, and the depth draw needs each
// depth within its rarity's cycle.
void CollectablesList::AfterRead(const JsonIn& in) const {
    std::set<const CollectableSO*> listed;
    for (const CollectableSO* item : Collectables) {
        in.Require(listed.insert(item).second, "\"" + item->Name + "\" is listed twice");
        const float cycle = GetMaxDepth(item->Rarity);
        // A depth past the cycle could make a weight negative: 90 in a cycle of 60, at 10, gives 1
        // - 80 / 60, about -0.33, and the draw's running sum would step back.
        in.Require(item->RequiredDepth >= 0 && item->RequiredDepth <= cycle,
                   "the RequiredDepth of \"" + item->Name + "\" is outside its rarity's cycle");
    }
    for (const CollectableSO* item : Assets::All<CollectableSO>()) {
        in.Require(listed.contains(item), "\"" + item->Name + "\" is missing from the list");
    }
    // Covers rarities without finds too, since CalculateChances takes a remainder by the cycle and
    // divides by it.
    for (const CollectableRarity rarity : EnumValues<CollectableRarity>()) {
        in.Require(GetMaxDepth(rarity) > 0, "every depth cycle must be longer than 0");
    }
}
