#pragma once

#include "game/tools/throwables/Bomb.h"

// A bomb that asks for a portal pair where it goes off, after a plain bomb's effects.
class PortalBomb final : public Bomb {
public:
    static constexpr float ThrowSpeed = 20;

    using Bomb::Bomb;

    void Activate() override;

private:
    Vec3 GetThrowVelocity() const override { return VelocityTowardsThrowPoint(ThrowSpeed); }
    bool CheckCollisionObjectNeedToIgnore(const Object& other) const override;
    void Explode() override;
    void SendExplodeSignal(const BombSettingsSO& settings) override;
};
