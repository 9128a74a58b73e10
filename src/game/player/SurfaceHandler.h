#pragma once

#include <map>

#include "engine/physics/Trigger.h"
#include "game/common/PlayerTypes.h"
#include "game/common/WorldTypes.h"
#include "game/services/sound/SoundSystem.h"

// Marks the collider of its object as something that sounds its own way underfoot.
class Surface final : public Component {
public:
    // Makes the object such a zone.
    static void Build(Object& zone, const Shape& shape, SurfaceType type);

    explicit Surface(SurfaceType type) : Type(type) {}

    const SurfaceType Type;
};

struct SurfaceSounds {
    static constexpr const char* AssetFile = "tuning/footsteps.json";

    std::map<SurfaceType, Clips> StepSounds;
};
FIELDS(SurfaceSounds, StepSounds);

// Tells the footsteps what the player stands on.
class SurfaceHandler final : public Component {
public:
    static void Build(Object& player, SceneNames scene);

private:
    void OnEnable() override;
    void Start() override;
    void OnCross(const Object& other, bool isEntering);
    void Announce(SurfaceType type);

    Ref<Trigger> _collider;
    SurfaceType _defaultSurface = SurfaceType::Ground;
    int _surfacesCount = 0;
};
