#pragma once

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CollectablesList.h"

struct SaveData;

// One model of backpack: what it carries at each upgrade level, level 0 first.
struct BackpackSettingsSO {
    std::vector<float> Size;
};
FIELDS(BackpackSettingsSO, Size);

// Every backpack model, in the shop's order.
struct BackpacksListSO {
    static constexpr const char* AssetFile = "tuning/backpacks.json";

    std::vector<BackpackSettingsSO> Backpacks;
    // The least and the greatest capacity of any model and level.
    Vec2 SizesMinMax{0};

    // From 0.1 for the least capacity to 1 for the greatest, for the shop's bar.
    float GetSizeFiller(float size) const;
    void CalculateMinMax();
    void AfterRead(const JsonIn& in);
};
FIELDS(BackpacksListSO, Backpacks);

// Weighs what the player carries against what the backpack holds, and says after every recount how
// full it is and whether there is room. Skills, boosts and purchases lighten the load; a factor of
// 0 makes the backpack bottomless.
class BackpackHandler final : public Component {
public:
    float BackpackSize() const { return _backpackSize; }
    float Load() const { return _lastCollectablesWeight; }

private:
    void OnEnable() override;
    void OnFinishLoading(const SaveData& data);
    void UpdateBackpack(const SaveData& data);
    void OnChooseClick();
    // Every change of a factor is weighed at once: a full backpack must not go on refusing finds
    // after a bottomless one has been bought.
    void SetCoefficient(float& coefficient, float value);
    void OnChangeCollectables(const std::map<std::string, int>& collectables);

    const CollectablesList& _collectables = Assets::Settings<CollectablesList>();
    const BackpacksListSO& _backpacks = Assets::Settings<BackpacksListSO>();
    float _lastCollectablesWeight = 0;
    float _adCoefficient = 1;
    float _infiniteBackpackCoefficient = 1;
    float _starterOfferBackpackCoefficient = 1;
    float _backpackSize = 0;
    float _skillCoefficient = 1;
    float _backpackTaskCoefficient = 1;
    int _lastBackpackNumber = 0;
    bool _isLoaded = false;
};
