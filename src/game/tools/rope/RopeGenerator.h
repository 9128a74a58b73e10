#pragma once

#include "game/common/WorldTypes.h"
#include "game/tools/rope/Rope.h"

struct SaveData;

struct RopeGeneratorSettingsSO {
    static constexpr const char* AssetFile = "tuning/rope.json";

    // A move of either length adds a point, unless it would lie too near to an older one.
    float SideMinimalDistance = 5;
    float VerticalMinimalDistance = 1.5f;
    float MinimumDistanceBwExistedPoints = 1.5f;
    // The height at and below which there is a rope.
    float DistanceToSpawnRope = -0.8f;
    // One for each rope in the shop.
    std::vector<RopeMaterial> RopeMaterials;

    // Metres a second of the ride: at the surface, and from that depth on.
    Vec2 FollowerSpeedRange{5, 20};
    float MaxDepthForSpeed = 100;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(RopeGeneratorSettingsSO, SideMinimalDistance, VerticalMinimalDistance,
       MinimumDistanceBwExistedPoints, DistanceToSpawnRope, RopeMaterials, FollowerSpeedRange,
       MaxDepthForSpeed);

// Records the player's way down, and lays the rope along it.
class RopeGenerator final : public Component {
public:
    RopeGenerator(Rope& rope, Object& player, SceneNames scene, Vec3 startPoint, Vec3 preparePoint)
        : _rope(rope),
          _player(player),
          _scene(scene),
          _fixedPoints{startPoint, preparePoint},
          _points(_fixedPoints) {}

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void Restore(const std::vector<Vec3>& stored, bool isOnPortalTrip);
    void OnPrepareToSave();
    void UpdateRopeMaterial();

    Routine RopeGeneratorRoutine();
    bool IsPlayerAboveLine() const;
    void Record(Vec3 position);
    bool ShouldSpawnPoint(Vec3 delta) const;
    void AddPoint(Vec3 newPoint);
    void UpdateSplineByList();
    void ClearSpline();

    Ref<Rope> _rope;
    Ref<Object> _player;
    SceneNames _scene;
    // Every rope begins with these two.
    std::vector<Vec3> _fixedPoints;
    std::vector<Vec3> _points;
    // The rope that waits below while the player is away through a portal.
    std::vector<Vec3> _lastPoints;
    Vec3 _lastPosition{0};
    bool _isSplineActive = true;
    bool _isUsingPortal = false;
    bool _isRestored = false;
    bool _isRiding = false;
};
