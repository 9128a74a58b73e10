#pragma once

#include <array>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/model/Model.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/Boosts.h"
#include "game/catalogue/CollectableSO.h"
#include "game/common/ToolTypes.h"

// What every consumable model shares: its look, how it is held, and how it lands.
struct ConsumableSettingsSO {
    const ::Model* Model = nullptr;
    // From the camera.
    Vec3 HandPosition{0.24f, -0.22f, 0.5f};
    Vec3 HandRotation{0};
    // Of the ball that it touches things with, and where that sits in the model.
    float Radius = 0.08f;
    Vec3 Center{0, 0.08f, 0};
    // It stops where it first touches something.
    bool HasStickyEffect = false;
    // Stuck, it turns its up axis to the surface.
    bool HasAutoOrientationOnSticky = false;
    // Turned, it is tipped over like a torch on a wall.
    bool HasTorchMode = false;
};
FIELDS(ConsumableSettingsSO, Model, HandPosition, HandRotation, Radius, Center, HasStickyEffect,
       HasAutoOrientationOnSticky, HasTorchMode);

// A plain bomb digs a crater; a scan bomb shows the finds around it; a portal bomb opens a way up.
NAMED_ENUM(BombKinds, Plain, Scan, Portal);

struct BombSettingsSO : ConsumableSettingsSO {
    BombKinds Kind = BombKinds::Plain;
    ::BrushType BrushType = ::BrushType::Sphere;
    ::ActionType ActionType = ::ActionType::Dig;
    // Fired from the rocket launcher, straight at where the player looks.
    bool IsRocketBullet = false;
    float Size = 1;
    float Opacity = 1;
    // Seconds from the first touch.
    float DelayToExplode = 2;
    // Divides the squared distance to the player: the push reaches its square root.
    float DistanceToApplyForceToPlayer = 15;
    float MaxForceAppliedToPlayer = 30;
    float DistanceToDestroyLamps = 5;
    // The scan's radius for a scan bomb.
    float DistanceToEffectCollectables = 5;
    float ForceToEffectCollectables = 5;
    float ShakeCameraCoefficient = 1;
    // Compared with the squared distance.
    float MaxDistanceToShake = 100;
    // Of the flash and the dust.
    float BlastScale = 1;
    // A scan bomb's: seconds that the finds stay shown, and whether their rarity colours them.
    float ScanDuration = 4;
    bool UseRarities = false;
};
DERIVED_FIELDS(BombSettingsSO, ConsumableSettingsSO, Kind, BrushType, ActionType, IsRocketBullet,
               Size, Opacity, DelayToExplode, DistanceToApplyForceToPlayer, MaxForceAppliedToPlayer,
               DistanceToDestroyLamps, DistanceToEffectCollectables, ForceToEffectCollectables,
               ShakeCameraCoefficient, MaxDistanceToShake, BlastScale, ScanDuration, UseRarities);

// How a rocket flies. Its times are counted in physics steps, one a tick.
struct ProjectileBombSettingsSO {
    // At full acceleration.
    float FlyingSpeed = 14;
    float AccelerationDuration = 0.4f;
    // Degrees a second added to the model's turn.
    Vec3 RotationWhileFlying{0, 0, 720};
    float MaxFlyingTime = 10;
};
FIELDS(ProjectileBombSettingsSO, FlyingSpeed, AccelerationDuration, RotationWhileFlying,
       MaxFlyingTime);

struct LampSettingsSO : ConsumableSettingsSO {
    // One of them is drawn for each lamp; the glow of its glass goes with it.
    std::vector<Color> Colors;
    std::vector<Color> ShaderColors;
    float Intensity = 1;
    float Range = 8;
    // Where the light sits in the model.
    Vec3 LightOffset{0, 0.1f, 0};

    bool IsNeedToPaint() const { return Colors.size() > 1; }
    void AfterRead(const JsonIn& in) const;
};
DERIVED_FIELDS(LampSettingsSO, ConsumableSettingsSO, Colors, ShaderColors, Intensity, Range,
               LightOffset);

struct SodaSettingsSO : ConsumableSettingsSO {
    // Of the energy, from 0 to 1.
    float RestoreValue = 0.3f;
    // The can once it is opened; `Model` is the closed one.
    const ::Model* EmptyModel = nullptr;

    void AfterRead(const JsonIn& in) const;
};
DERIVED_FIELDS(SodaSettingsSO, ConsumableSettingsSO, RestoreValue, EmptyModel);

struct PlantModelSettings : ConsumableSettingsSO {
    PlantTypes PlantType = PlantTypes::Pepper;

    const PlantConsumableSettingsSO& Effect() const;
};
DERIVED_FIELDS(PlantModelSettings, ConsumableSettingsSO, PlantType);

// The models of every consumable, in the shop's order, and what they share.
struct ThrowablesSettings {
    static constexpr const char* AssetFile = "tuning/throwables.json";

    std::vector<BombSettingsSO> Bombs;
    ProjectileBombSettingsSO Rocket;
    const ::Model* RocketLauncher = nullptr;
    Vec3 RocketLauncherPosition{0.22f, -0.2f, 0.42f};
    Vec3 RocketLauncherRotation{0};
    std::vector<LampSettingsSO> Lamps;
    std::vector<SodaSettingsSO> Sodas;
    std::vector<PlantModelSettings> Plants;
    const CollectableSO* EmptyCan = nullptr;

    const Sound* FuseSound = nullptr;
    const Sound* ExplodeSound = nullptr;
    const Sound* RocketSound = nullptr;
    const ParticleEffect* FuseFx = nullptr;
    const ParticleEffect* ExplodeFx = nullptr;
    const ParticleEffect* OpenCanFx = nullptr;

    // The scan's outline by rarity, at full strength.
    std::array<Color, 4> ScanColors{};
    float ScanFadeDuration = 0.5f;
    float ScanWidth = 5;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(ThrowablesSettings, Bombs, Rocket, RocketLauncher, RocketLauncherPosition,
       RocketLauncherRotation, Lamps, Sodas, Plants, EmptyCan, FuseSound, ExplodeSound, RocketSound,
       FuseFx, ExplodeFx, OpenCanFx, ScanColors, ScanFadeDuration, ScanWidth);
