#pragma once

#include "game/places/portals/Portal.h"
#include "game/records/SaveData.h"

// Opens a pair of portals where a portal bomb goes off, between that spot and the ground portal's
// fixed place in the yard; keeps the pair in the record, and closes it when the trip is over.
class PortalSystem final : public Component {
public:
    static constexpr float DelayToCheckHeightAfterTeleport = 1;
    static constexpr float DelayToClose = 0.2f;
    // How far down the spot under a blast is looked for.
    static constexpr float GroundSearchDepth = 30;

    // `groundSpot` is where the ground portal stands; `view` is the camera that shows the world.
    static PortalSystem& Build(Object& scene, const Object& groundSpot, const Camera& view,
                               CharacterBody& player);

    Portal& GroundPortal() const { return *_groundPortal; }
    Portal& UndergroundPortal() const { return *_undergroundPortal; }
    bool IsOpen() const { return _isPortalsActive; }
    UsingPortalPipelineSteps Step() const { return _currentStep; }

    // When a portal bomb goes off.
    void OnOpenPortal(Vec3 position);
    void OpenPortals();
    void ClosePortals();
    void SetupPortals(Vec3 position, bool isRotateToPlayer);
    void UsePortal(PortalTypes type);

    bool IsTooHigh(Vec3 position) const;
    bool CheckUndergroundPortalIsTooCloseToGround(Vec3 position) const;
    // The ground below the point, or the point itself where there is none near.
    static Vec3 TryToStickToGroundSpawnPosition(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnFinishLoading(SaveData& data);
    void Refuse();
    void SetStep(UsingPortalPipelineSteps step);
    void OnPlayerHeight(float height);
    // A moment later, unless a close is already on its way.
    void CloseSoon(Clock clock);

    Ref<Portal> _groundPortal;
    Ref<Portal> _undergroundPortal;
    Ref<CharacterBody> _player;
    Ref<AudioSource> _audioSource;
    TaskHandle _delayedClosePortalsTween;
    UsingPortalPipelineSteps _currentStep = UsingPortalPipelineSteps::EnterUnderground;
    float _lastPlayerY = std::numeric_limits<float>::lowest();
    float _lastUsePortalTime = -Infinity;
    bool _isPortalsActive = false;
    bool _isPlayerInHouse = false;
};
