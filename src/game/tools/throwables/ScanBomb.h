#pragma once

#include "game/tools/throwables/Bomb.h"

// Marks what scan and portal bombs fly through.
class PortalInvisibleRestrictZone final : public Component {};

// A bomb that shows the finds still buried around it, and digs only when deep enough.
class ScanBomb final : public Bomb {
public:
    static constexpr float ThrowSpeed = 20;

    using Bomb::Bomb;

private:
    Vec3 GetThrowVelocity() const override { return VelocityTowardsThrowPoint(ThrowSpeed); }
    bool CheckCollisionObjectNeedToIgnore(const Object& other) const override;
    void SendExplodeSignal(const BombSettingsSO& settings) override;
    void TryToEffectCollectables(const BombSettingsSO& settings) override;
};

// What scan and portal bombs share: they pass by finds, portal ends and restrict zones.
bool IsPassedBySpecialBombs(const Object& other);
