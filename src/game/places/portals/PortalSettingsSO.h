#pragma once

#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "game/catalogue/GoodData.h"

// A place in a portal's own space, facing along its forward.
struct PortalPoint {
    Vec3 At{0};
    Vec3 Turn{0};
};
FIELDS(PortalPoint, At, Turn);

// How a portal pair opens, looks and sounds. A portal's front faces +Z, and its origin is its foot.
struct PortalSettingsSO {
    static constexpr const char* AssetFile = "tuning/portals.json";

    // Added to the spot on the ground where the underground portal stands.
    Vec3 PortalSetupOffset{0};
    // A portal bomb that goes off higher than this is refused.
    float MaxHeightLimitToOpenPortal = 1;
    // Below this an underground portal expects the player to come and go through it.
    float GroundHeightLimitToOpenPortal = -1;
    // Compared with the squared distance from the ground portal.
    float MinDistanceBwPortals = 10;
    // The bomb that a refused opening gives back.
    GoodTypes RefundBomb = GoodTypes::Bomb9;

    // Compared with the squared distance from the view to a portal's middle.
    float CloseUpDistance = 36;
    // Seconds between looks at whether the player is near.
    float UpdateCooldown = 0.25f;
    // How much of the other side shows through: right at the portal, and from afar.
    float CloseUpValue = 1;
    float FarAwayValue = 0;
    // Of the screen's width and height, for the picture of the other side: it is seen softened
    // through the swirl, and costs a quarter as much at half.
    float ViewScale = 0.5f;

    // Where the underground portal cuts the ground round itself, and how big each cut is.
    std::vector<PortalPoint> DigPoints;
    float DigForce = 1.5f;

    // The player has gone through once the feet are this near the portal's plane.
    float DotLimit = 0.1f;
    // Where someone comes out, ahead of the other portal.
    float ExitDistance = 1.3f;
    // Of the opening, and the height of its middle.
    Vec2 HalfSize{0.72f, 1.15f};
    float MiddleHeight = 1.2f;

    const ::Model* Frame = nullptr;
    // The swirl that fills the opening, from its rim inwards, and the back of the portal.
    Color RimColor;
    Color SwirlColor;
    Color CoreColor;
    Color BackColor;
    // Degrees a second.
    float SwirlSpeed = 40;
    // Of the glow that it casts round itself while the player is near.
    Color LightColor;
    float LightIntensity = 1;
    float LightRange = 6;
    const Sound* Hum = nullptr;
    const Sound* Open = nullptr;

    // The catalogue's portal bomb that `RefundBomb` names.
    const GoodData& RefundBombData() const;
    void AfterRead(const JsonIn& in) const;
};
FIELDS(PortalSettingsSO, PortalSetupOffset, MaxHeightLimitToOpenPortal,
       GroundHeightLimitToOpenPortal, MinDistanceBwPortals, RefundBomb, CloseUpDistance,
       UpdateCooldown, CloseUpValue, FarAwayValue, ViewScale, DigPoints, DigForce, DotLimit,
       ExitDistance, HalfSize, MiddleHeight, Frame, RimColor, SwirlColor, CoreColor, BackColor,
       SwirlSpeed, LightColor, LightIntensity, LightRange, Hum, Open);
