/*
 * Assembles the player's objects and gives the rest of the game one place to pause, push, save and
 * restore the player. Build nests body, head, camera parent and eye, and puts the character, the
 * camera and the controller on them. Poses go out through GetPose and come back through SetPose,
 * which takes them only from within the yard.
 */
#include "game/player/PlayerManager.h"

#include "engine/physics/Collider.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/player/Yard.h"

PlayerManager& PlayerManager::Build(Object& scene, const Object& startPoint,
                                    const ControlUI& controls) {
    Object& body = scene.AddChild("Player", startPoint.Position());
    body.SetRotation(startPoint.Rotation());
    body.SetLayer(Layer::Character);
    body.Attach<Collider>(CharacterBody::Capsule());
    // Each level has its own motion: the body yaws, the head bobs, and the camera parent pitches.
    // On one object, the bob and the pitch would have to share a transform.
    Object& head = body.AddChild("Head", {0, EyeHeight, 0});
    Object& cameraParent = head.AddChild("CameraParent");
    Object& eye = cameraParent.AddChild("Camera");
    auto& camera = eye.Attach<VirtualCamera>();
    camera.BlendSeconds = 0;

    auto& player = body.Attach<PlayerManager>();
    player._controller = MobileController::Build(FirstPersonCharacter::Build(body, cameraParent),
                                                 head, camera, controls);
    player._iapFx = eye.AddChild("IapFx", {0, 0, 1.5f}).Attach<ParticleSystem>("confetti");
    player._points = {.CameraPoint = eye,
                      .FallingCollectableTeleportPoint =
                          body.AddChild("FallingCollectableTeleportPoint", {0, 1.2f, 0.3f}),
                      .ThrowPoint = eye.AddChild("ThrowPoint", {0, 0.1f, 2.5f}),
                      .FlyingBatteryPoint = eye.AddChild("FlyingBatteryPoint", {0, -0.4f, 0.3f}),
                      .DrinkPoint = eye.AddChild("DrinkPoint", {0, -0.1f, 0.3f}),
                      .EatPoint = eye.AddChild("EatPoint", {0, -0.14f, 0.35f})};
    return player;
}

void PlayerManager::OnEnable() {
    Listen(events::BuyInformationUI::OnCloseBuyWindow, [this] { _iapFx->Play(); });
    // Gives up the shared instance before the scene changes, so the next place can have its own
    // player.
    Listen(events::InitUI::OnReadyToTransiteScene, [] { ClearInstance(); });
}

void PlayerManager::Pause() {
    _controller->Disable();
    // A Gaze must be current by now, as the result is used without a check.
    Gaze::Current()->Pause();
}

void PlayerManager::Resume() {
    _controller->Enable();
    Gaze::Current()->Resume();
}

void PlayerManager::Push(Vec3 forcePosition, float force) {
    const Vec3 velocity = DirectionOf(_points.CameraPoint->Position() - forcePosition) * force;
    // The upward part is held between 0 and 1 whatever the force: at force 10 a direction with y
    // 0.5 gives 5, cut to 1, and one pointing down gives 0.
    Character().Launch({velocity.x, Clamp01(velocity.y), velocity.z});
}

PlayerPose::Pose PlayerManager::GetPose() const {
    // SetCameraPitch takes the wrapped pitch back to a signed one on the way in.
    return {Character().Position(), Character().Yaw(), WrapDegrees(Character().CameraPitch())};
}

void PlayerManager::SetPose(const Pose& pose) {
    // Only a damaged record holds a place beyond the fence, and there would be no way back from it.
    if (Yard::Reachable().Contains(pose.Position)) {
        Character().SetPosition(pose.Position);
        Character().SetYaw(WrapDegrees(pose.Heading));
        Character().SetCameraPitch(pose.Pitch);
    }
}

bool PlayerManager::IsPartOfPlayer(const Object& object) {
    // Climbs from the object itself to the root, so the feet or the head count as the player too.
    for (const Object* part = &object; part; part = part->Parent()) {
        if (part->Find<PlayerManager>()) {
            return true;
        }
    }
    return false;
}
