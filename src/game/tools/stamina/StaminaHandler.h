#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/common/ToolTypes.h"
#include "game/tools/stamina/StaminaLine.h"

// Applies every loss and refill of energy and of the drill's, the hoover's and the radar's charge.
// The values live in the record, from 0 to 1.
class StaminaHandler final : public Component {
private:
    // One kind of stamina, with what makes it drain more slowly.
    struct Tank {
        const StaminaLine& Line;
        float BoosterCoefficient = 1;
        bool IsFreeByAd = false;
        bool IsFreeByPurchase = false;

        float& Value() const;
        // Before skills and tasks, for one use of which a full tank holds that many.
        float Loss(int uses) const;
        void Add(float amount) const { Value() = Clamp01(Value() + amount); }
        void Announce() const;
    };

    void OnEnable() override;
    void ListenToTank(Tank& tank);
    void ListenToRefills();

    void OnFinishLoading(SaveData& data);
    void RestoreBoosters(const SaveData& data);
    void OnDig(HandObjectsTypes tool, Vec3, Vec3, float);
    Routine DrainRadar();
    void Recharge(float amount);
    void TryToUseSoda(const SodaCan& soda);
    void MakeInfinite(Tank& tank);
    void UpdateStamina();

    float GetStaminaLoss(int enough) const;
    float GetToolLoss(const Tank& tank, int uses) const {
        return _skillCoefficient * tank.Loss(uses);
    }
    std::array<Tank*, 4> Tanks() { return {&_energy, &_drill, &_hoover, &_radar}; }

    Tank _energy{StaminaLine::Energy};
    Tank _drill{StaminaLine::Drill};
    Tank _hoover{StaminaLine::Hoover};
    Tank _radar{StaminaLine::Radar};
    float _initialOfferStaminaCoefficient = 1;
    float _staminaTaskCoefficient = 1;
    float _skillCoefficient = 1;
    TaskHandle _radarDrain;
};
