#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/places/portals/PortalSettingsSO.h"
#include "game/places/portals/PortalTeleport.h"

// One end of a portal pair: a live view of the other side that shows more as the player comes
// near, and the cuts it makes in the ground round itself. Its object stands at the portal's foot.
class Portal final : public Component {
public:
    static Portal& Build(Object& parent, const char* name, PortalTypes type, const Camera& view,
                         CharacterBody& player);
    static void Pair(Portal& a, Portal& b);

    PortalTeleport& Teleport() const { return *_teleport; }
    Camera& ViewCamera() const { return *_camera; }
    float ViewShare() const { return _cameraMaterial->ViewShare; }
    bool IsNear() const { return _lastCloseStatus; }

    void Show();
    void Hide();
    // Turns its camera on or off.
    void SetViewActive(bool isActive) { _camera->SetEnabled(isActive); }
    // A moment later, it cuts along each of its dig points.
    void SendDigSignals();
    void OnClose();

private:
    void OnEnable() override;
    void LateUpdate() override;

    void FitTexture();
    void FollowView();
    void Fade(float squaredDistance);
    void UpdateLod(float squaredDistance);
    void SetNear(bool isNear);
    void FollowSoundSetting();

    Ref<Camera> _camera;
    Ref<const Camera> _playerCamera;
    // The opening, which shows the other side.
    Ref<MeshRenderer> _cameraMaterial;
    Ref<MeshRenderer> _backPlane;
    Ref<Object> _portal;
    Ref<Portal> _otherPortal;
    Ref<PortalTeleport> _teleport;
    // Where whoever comes through the other portal comes out of this one.
    Ref<Object> _exit;
    // Shown only near the portal: its light and its sparkles.
    Ref<Object> _closeUpContainer;
    std::vector<Ref<Object>> _digPoints;
    Ref<ParticleSystem> _sparkles;
    Ref<AudioSource> _audioSource;
    float _updateLodTimer = 0;
    float _lastPlayerDistance = -1;
    bool _lastCloseStatus = true;
};
