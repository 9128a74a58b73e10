#pragma once

#include <array>

#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "game/player/PlayerManager.h"

class InteractionHandler;
class Pickup;

// Rays look for ground and items, for stations, or only for the point where the gaze ends.
NAMED_ENUM(VisionTypes, Dig, MiniGame, Default);
NAMED_ENUM(VisionRayFrequencyTypes, Rarely, Medium, Often, VeryOften);

struct VisionData {
    VisionTypes Type = VisionTypes::Default;
    LayerMask Layer;
    VisionRayFrequencyTypes UpdateType = VisionRayFrequencyTypes::Often;
    float Length = 1;
    bool Active = true;
};
FIELDS(VisionData, Type, Layer, UpdateType, Length, Active);

struct VisionSettings {
    static constexpr const char* AssetFile = "tuning/vision.json";

    std::vector<VisionData> Visions;
    // Seconds between the rays of each frequency.
    std::array<float, EnumCount<VisionRayFrequencyTypes>> UpdateTimes{0.5f, 0.3f, 0.2f, 0.08f};
};
FIELDS(VisionSettings, Visions, UpdateTimes);

// Decides, several times a second, what the player is looking at. It sits on the camera.
class Vision final : public Component, public Gaze {
public:
    explicit Vision(InteractionHandler& interactionHandler);

    Vec3 Position() const override { return _currentVisionPos; }
    Vec3 Normal() const { return _currentVisionNormal; }
    // The ground or item, and the station, last found. Null for none.
    Object* GetDigObject() const { return _digObject.Get(); }
    Object* GetMiniGameObject() const { return _miniGameObject.Get(); }

    void Pause() override { _isActive = false; }
    void Resume() override { _isActive = true; }
    void Enable();
    void Disable();
    void EnableVision(VisionTypes type) { SetRays(type, true, std::nullopt); }
    void DisableVision(VisionTypes type) { SetRays(type, false, std::nullopt); }
    void EnableAllExcept(VisionTypes type) { SetRays(type, false, true); }
    void DisableAllExcept(VisionTypes type) { SetRays(type, true, false); }

private:
    void OnEnable() override;
    void OnDisable() override { Disable(); }
    void Update() override;

    void SetRays(VisionTypes type, bool ofType, std::optional<bool> others);
    void Cast(const VisionData& ray);
    // The station that the ray found, unless a wall that is not part of it stands in front. The
    // ground stops the ray too, or the rope could be taken through a wall.
    Object* StationInSight(Vec3 origin, Vec3 forward, const std::optional<RayHit>& hit) const;
    void OnDigRay(Object* seen);
    bool IsOnAFindToTake() const;
    void OnStationRay(Object* seen);
    void LookAt(Object& object);
    // Names the ground by what it is made of where the gaze meets it.
    void LookAtGround(const std::string& name);
    // Empty for what is not ground, or ground without names.
    std::string GroundNameAt(const Object& object) const;
    // False when it is not to be remembered.
    bool LookAtItem(const Pickup& item);
    void LoseDigObject();

    Ref<InteractionHandler> _interactionHandler;
    std::vector<VisionData> _visions;
    std::array<float, EnumCount<VisionRayFrequencyTypes>> _updateTimers{};
    Ref<Object> _digObject;
    Ref<Object> _miniGameObject;
    // These stay true when the object has been destroyed, which still has to be reported as lost.
    bool _hasDigObject = false;
    bool _hasMiniGameObject = false;
    Vec3 _currentVisionPos{0};
    // Where the dig ray last met something, and the name of the ground there.
    Vec3 _digPoint{0};
    std::string _groundName;
    Vec3 _currentVisionNormal{0, 1, 0};
    HandObjectsTypes _tool = HandObjectsTypes::Shovel;
    bool _isActive = true;
    bool _backpackStatus = true;
    bool _staminaStatus = true;
    bool _drillStaminaStatus = true;
    bool _hooverStaminaStatus = true;
};
