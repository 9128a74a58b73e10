#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/ProgressTypes.h"
#include "game/common/WorldTypes.h"

// What each level of a skill multiplies by.
struct PlayerSkillSO {
    static constexpr const char* AssetFolder = "skills";

    std::string Name;
    PlayerSkillTypes Type = PlayerSkillTypes::Strength;
    // When they are not listed, `Count` of them are spread evenly over `ValuesRange`.
    std::vector<float> Values;
    Vec2 ValuesRange{1};
    int Count = 41;

    float GetValue(int skillLevel) const { return ClampedAt(Values, skillLevel); }
    void AfterRead(const JsonIn& in);
};
FIELDS(PlayerSkillSO, Type, Values, ValuesRange, Count);

// What eating a plant does.
struct PlantConsumableSettingsSO {
    static constexpr const char* AssetFolder = "plants";

    std::string Name;
    PlantTypes PlantType = PlantTypes::Pepper;
    // Minutes: what one plant adds, and how many must be left for the full effect.
    int EffectDuration = 5;
    float MaxEffectDuration = 15;
    // The factor as the time runs out, and at the full effect.
    Vec2 EffectValue{1};

    // The one rule of every reader of the effect: 1 once the time is out, and from x to y as
    // the time left grows to the full effect's.
    float FactorWith(float secondsLeft) const {
        if (secondsLeft <= 0) {
            return 1;
        }
        return Lerp(EffectValue.x, EffectValue.y, secondsLeft / (MaxEffectDuration * 60));
    }
};
FIELDS(PlantConsumableSettingsSO, PlantType, EffectDuration, MaxEffectDuration, EffectValue);

// What the boosters that are bought for good multiply by.
struct BoosterSettings {
    static constexpr const char* AssetFile = "tuning/boosters.json";

    float Energy = 3;
    float Drill = 3;
    float Hoover = 3;
    float Shovel = 2;
    float InitialOfferEnergy = 3;
};
FIELDS(BoosterSettings, Energy, Drill, Hoover, Shovel, InitialOfferEnergy);

// What rewarded ads give, and when the HUD offers them. Durations are seconds.
struct AdsSettings {
    static constexpr const char* AssetFile = "tuning/ads.json";

    // Selling everything after an ad: the factor on the price, and the most it may add.
    float RewardedSellCoefficient = 1.25f;
    int RewardedSellMaxProfit = 500;
    int RewardedSoftCurrency = 400;
    int RewardedHardCurrency = 1;
    int InfiniteDrillStaminaDuration = 60;
    int InfiniteRadarStaminaDuration = 600;
    int InfiniteHooverStaminaDuration = 60;
    int InfiniteStaminaDuration = 120;
    int InfiniteBackpackDuration = 300;
    int ExtraShovelDuration = 120;
    float ExtraShovelSpeed = 2;
    // The shovel's boost is offered after so many digs, made this many seconds apart on average.
    int MinDigCountToShow = 10;
    float MinDelayBwDigs = 2;
};
FIELDS(AdsSettings, RewardedSellCoefficient, RewardedSellMaxProfit, RewardedSoftCurrency,
       RewardedHardCurrency, InfiniteDrillStaminaDuration, InfiniteRadarStaminaDuration,
       InfiniteHooverStaminaDuration, InfiniteStaminaDuration, InfiniteBackpackDuration,
       ExtraShovelDuration, ExtraShovelSpeed, MinDigCountToShow, MinDelayBwDigs);

// How far apart interstitials are meant to be as a player's playtime grows. Nothing holds them
// apart by it yet: the ads service keeps its own cooldowns.
struct InterstitialCooldownPerPlaytimeSO {
    static constexpr const char* AssetFile = "tuning/interstitial_cooldowns.json";

    int DefaultCooldown = 60;
    // Seconds of playtime, and the cooldown from there on.
    std::vector<int> Playtime;
    std::vector<int> Cooldown;

    int GetCooldown(int playtime) const {
        for (size_t i = std::min(Playtime.size(), Cooldown.size()); i-- > 0;) {
            if (Playtime[i] < playtime) {
                return Cooldown[i];
            }
        }
        return DefaultCooldown;
    }
};
FIELDS(InterstitialCooldownPerPlaytimeSO, DefaultCooldown, Playtime, Cooldown);

// Fills a table that an asset gave only the ends of.
template <class T>
void SpreadOver(std::vector<T>& values, Vec2 range, int count) {
    for (int i = values.empty() ? 0 : count; i < count; ++i) {
        const float value = Lerp(range.x, range.y, InverseLerp(0, count - 1.0f, i));
        values.push_back(std::is_integral_v<T> ? static_cast<T>(RoundToInt(value))
                                               : static_cast<T>(value));
    }
}
