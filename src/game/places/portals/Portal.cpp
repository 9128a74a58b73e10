/*
 * Builds a portal and keeps its picture, its glow and its hum in step with the player's distance.
 * Build makes the parts under one root, and Pair must then join two portals, since LateUpdate does
 * nothing without the other one. Each frame LateUpdate turns the swirls, places the camera at the
 * other portal, sets how much of the view shows, and now and then decides whether the player is
 * near. SetNear is the one switch for the costly parts: the camera, the light, the sparkles and
 * the sound. Show and Hide go through it too.
 */
#include "game/places/portals/Portal.h"

#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/ui/Screen.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/foundation/Settings.h"
#include "game/tools/throwables/Throwable.h"

namespace {

constexpr float DigSignalDelay = 0.2f;
// How far the solid back of a portal stands behind it, clear of a player about to go through.
constexpr float BackDepth = 0.55f;
constexpr float TriggerDepth = 0.8f;
constexpr float PillarWidth = 0.3f;
// The other side is seen from a little in front of its opening, so its own back is left out.
constexpr float ClipMargin = 0.02f;

const PortalSettingsSO& Tuning() {
    return Assets::Settings<PortalSettingsSO>();
}

// A disc of unit radius in the XY plane that faces +Z, or -Z when `isBack`: spiral arms wind from
// the core out to a bright rim. Its object's scale makes it the shape of the opening.
MeshPtr MakeSwirl(Color core, Color arms, Color rim, bool isBack) {
    constexpr int rings = 8;
    constexpr int segments = 48;
    constexpr int spiralArms = 3;
    constexpr float windings = 7;
    Mesh disc;
    const Vec3 normal = isBack ? -Axis::Forward : Axis::Forward;
    const auto paint = [&](float radius, float angle) {
        // The stripe runs from 0 to 1. spiralArms must stay a whole number, so that the colours at
        // angle 0 and at a full turn agree and no seam shows.
        const float stripe = 0.5f + 0.5f * std::sin(spiralArms * angle + windings * radius);
        // Weighted by the radius, so the arms fade into the plain core at the centre, where the
        // angle has no meaning.
        const Color body = Lerp(core, arms, radius * stripe);
        // The rim's colour starts at 0.78 of the radius. Ring 7 of 8, at 0.875, takes about 0.095
        // / 0.22 = 0.43 of it and the outermost ring takes it whole.
        return ToBytes(Lerp(body, rim, InverseLerp(0.78f, 1, radius)));
    };
    disc.Add({.Position = Vec3(0), .Normal = ToSnorm(normal), .Paint = paint(0, 0)});
    for (int ring = 1; ring <= rings; ++ring) {
        const float radius = static_cast<float>(ring) / rings;
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = Tau * segment / segments;
            disc.Add({.Position = Vec3(std::cos(angle), std::sin(angle), 0) * radius,
                      .Normal = ToSnorm(normal),
                      .Paint = paint(radius, angle)});
        }
    }
    // Vertex 0 is the centre and each ring adds 48 after it: ring 2, segment 5 is 1 + 48 + 5 = 54.
    // Segment 48 wraps round to 0, which closes the ring. This must match the order in which the
    // vertices were added.
    const auto at = [](int ring, int segment) {
        return ring == 0 ? 0u
                         : static_cast<uint32_t>(1 + (ring - 1) * segments + segment % segments);
    };
    // In ring 0 both inner corners are the centre, so those quads shrink to triangles.
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const uint32_t inner = at(ring, segment);
            const uint32_t innerNext = at(ring, segment + 1);
            const uint32_t outer = at(ring + 1, segment);
            const uint32_t outerNext = at(ring + 1, segment + 1);
            // The same corners in reverse order, so that the winding agrees with the normal turned
            // to -Z.
            if (isBack) {
                disc.AddQuad(innerNext, outerNext, outer, inner);
            } else {
                disc.AddQuad(inner, outer, outerNext, innerNext);
            }
        }
    }
    return std::make_shared<Mesh>(std::move(disc));
}

MeshRenderer& AddSwirl(Object& parent, const char* name, float depth, bool isBack) {
    const PortalSettingsSO& tuning = Tuning();
    Object& object = parent.AddChild(name, {0, 0, depth});
    auto& renderer = object.Attach<MeshRenderer>();
    const MeshPtr mesh =
        isBack ? MakeSwirl(tuning.BackColor, tuning.SwirlColor, tuning.RimColor, true)
               : MakeSwirl(tuning.CoreColor, tuning.SwirlColor, tuning.RimColor, false);
    // The mesh is made once and the callback shares it, so asking for the geometry does not build
    // it again.
    renderer.Geometry = [mesh] { return mesh; };
    renderer.Kind = MeshRenderer::Shading::Window;
    renderer.CastsShadow = false;
    return renderer;
}

void AddPillars(Object& root) {
    const PortalSettingsSO& tuning = Tuning();
    // Each pillar's centre lies half its own width outside the opening, which puts its inner face
    // right at the edge and leaves the full width to walk through.
    for (const float side : {-1.0f, 1.0f}) {
        Object& pillar = root.AddChild(
            "Pillar", {side * (tuning.HalfSize.x + PillarWidth / 2), tuning.MiddleHeight, 0});
        pillar.Attach<Collider>(Shape::Box({PillarWidth, 2 * tuning.HalfSize.y, PillarWidth}));
    }
    Object& back = root.AddChild("Back", {0, tuning.MiddleHeight, -BackDepth});
    back.Attach<Collider>(Shape::Box({2 * tuning.HalfSize.x, 2 * tuning.HalfSize.y, 0.1f}));
}

}  // namespace

Portal& Portal::Build(Object& parent, const char* name, PortalTypes type, const Camera& view,
                      CharacterBody& player) {
    const PortalSettingsSO& tuning = Tuning();
    Object& root = parent.AddChild(name);
    root.Attach<MeshRenderer>(*tuning.Frame);
    AddPillars(root);
    auto& portal = root.Attach<Portal>();
    portal._playerCamera = view;

    Object& middle = root.AddChild("Middle", {0, tuning.MiddleHeight, 0});
    // Turns the unit disc into an ellipse with HalfSize as its half axes. The depth keeps a scale
    // of 1, so the back plane's -0.03 stays as given.
    middle.SetLocalScale({tuning.HalfSize, 1});
    portal._portal = middle;
    portal._cameraMaterial = AddSwirl(middle, "Opening", 0, false);
    portal._backPlane = AddSwirl(middle, "BackPlane", -0.03f, true);

    Object& eye = root.AddChild("Camera");
    portal._camera = eye.Attach<Camera>();
    // Before the camera that looks at the opening, so that the picture is ready for it.
    portal._camera->Order = -1;

    Object& zone = root.AddChild("Teleport");
    zone.SetLayer(Layer::Zone);
    zone.Attach<IgnoredByThrowables>();
    // Centred at half its depth, the box reaches from the plane of the opening, z = 0, to 0.8 in
    // front of it and not behind.
    auto& trigger = zone.Attach<Trigger>(Shape::Box({2.0f * tuning.HalfSize, TriggerDepth},
                                                    {0, tuning.MiddleHeight, TriggerDepth / 2}),
                                         LayerMask{Layer::Character, Layer::Default, Layer::Item});
    portal._teleport = zone.Attach<PortalTeleport>(type, trigger, portal._backPlane->Owner(),
                                                   player, tuning.DotLimit);
    portal._exit = root.AddChild("Exit", {0, 0, tuning.ExitDistance});

    Object& near = root.AddChild("CloseUp", {0, tuning.MiddleHeight, 0.5f});
    auto& light = near.Attach<PointLight>();
    light.Tint = tuning.LightColor;
    light.Intensity = tuning.LightIntensity;
    light.Range = tuning.LightRange;
    portal._sparkles = near.Attach<ParticleSystem>("portal_sparkle");
    // The light and the sparkles hang on this object and switch with it. The sound is on the root,
    // so SetNear has to stop it by itself.
    portal._closeUpContainer = near;
    portal._audioSource = root.Attach<AudioSource>();
    // For other types the list stays empty, and SendDigSignals then raises nothing.
    if (type == PortalTypes::Underground) {
        for (const PortalPoint& point : tuning.DigPoints) {
            Object& dig = root.AddChild("DigPoint", point.At);
            dig.SetLocalEuler(point.Turn);
            portal._digPoints.emplace_back(dig);
        }
    }
    return portal;
}

void Portal::Pair(Portal& a, Portal& b) {
    a._otherPortal = b;
    b._otherPortal = a;
    // The exits are crossed: whoever enters a comes out at b's exit, and the other way round.
    a._teleport->SetReceiver(*b._exit);
    b._teleport->SetReceiver(*a._exit);
}

void Portal::OnEnable() {
    Listen(events::PauseUI::OnEnterPauseUI, [this] { _audioSource->SetMuted(true); });
    // Leaving the pause goes back to the player's setting and does not simply unmute, or a sound
    // switched off would come back.
    Listen(events::PauseUI::OnExitPauseUI, &Portal::FollowSoundSetting);
}

void Portal::FollowSoundSetting() {
    _audioSource->SetMuted(!Settings::Sound());
}

// With its camera on: the player may well be standing next to it.
void Portal::Show() {
    Owner().SetActive(true);
    FitTexture();
    FollowSoundSetting();
    // No squared distance is negative, so the next Fade cannot take its early way out and will set
    // the share and the volume afresh.
    _lastPlayerDistance = -1;
    _updateLodTimer = 0;
    // Holds until UpdateLod next measures the distance, after UpdateCooldown has passed.
    SetNear(true);
}

void Portal::Hide() {
    // Done while the object is still active, so the sparkles and the hum are stopped before it
    // goes.
    SetNear(false);
    Owner().SetActive(false);
}

// A new picture whenever the screen has changed its size, so that it keeps the screen's shape.
void Portal::FitTexture() {
    // At least 1 pixel each way, so a screen of no size still gives a valid texture. A ViewScale
    // of 0.5 would turn 1920 x 1080 into 960 x 540.
    const Int2 pixels = glm::max(Int2(Vec2(ui::Screen::Get().Pixels()) * Tuning().ViewScale), 1);
    if (!_camera->Target || _camera->Target->Size != pixels) {
        _camera->Target.reset();
        _camera->Target = std::make_shared<RenderTexture>(RenderTexture{pixels});
        // The opening has to be given the new texture too, or it would go on referring to the old
        // one.
        _cameraMaterial->View = _camera->Target;
    }
}

void Portal::SendDigSignals() {
    AfterReal(DigSignalDelay, [this] {
        for (const Ref<Object>& point : _digPoints) {
            events::Portal::OnDigSignal.Raise(*point, Tuning().DigForce);
        }
    });
}

void Portal::OnClose() {
    // Tells the listeners that the player is no longer close, without waiting for a distance
    // check.
    events::Portal::OnChangeCloseUpStatus.Raise(false);
}

void Portal::LateUpdate() {
    if (!_otherPortal) {
        return;
    }
    const PortalSettingsSO& tuning = Tuning();
    const float swirl = tuning.SwirlSpeed * Time::Delta();
    _cameraMaterial->Owner().SetLocalEuler({0, 0, _cameraMaterial->Owner().LocalEuler().z + swirl});
    // Turned against the opening, so that each swirl seems to spin the same way to someone who
    // faces it.
    _backPlane->Owner().SetLocalEuler({0, 0, _backPlane->Owner().LocalEuler().z - swirl});
    FitTexture();
    FollowView();
    // Measured from the middle of the opening and left squared, which saves a root. Fade and
    // UpdateLod both compare it with CloseUpDistance as it is, so that setting is a squared
    // length: 25 means 5 units.
    const float squaredDistance =
        SquaredLength(_playerCamera->Owner().Position() - _portal->Position());
    Fade(squaredDistance);
    UpdateLod(squaredDistance);
}

// Stands where the player's view would be if this portal were the other one.
void Portal::FollowView() {
    const Object& view = _playerCamera->Owner();
    const Object& other = *_otherPortal->_portal;
    // Carries the offset over without turning it, so the two views join up when the portals face
    // opposite ways: a player 2 units in front of this one then puts the camera 2 units behind the
    // other, looking out through it.
    _camera->Owner().SetPosition(view.Position() - _portal->Position() + other.Position());
    // Built from the forward direction alone, so a roll of the player's camera is not copied.
    _camera->Owner().SetRotation(LookRotation(view.Forward()));
    _camera->FieldOfView = _playerCamera->FieldOfView;
    _camera->Near = _playerCamera->Near;
    _camera->Far = _playerCamera->Far;
    const Vec3 facing = _otherPortal->Owner().Forward();
    // The plane is a normal and an offset. With the other portal at z = 5 facing +Z it is (0, 0,
    // 1, -5.02), which is positive only beyond z = 5.02.
    _camera->ClipPlane = Vec4(facing, -glm::dot(facing, other.Position()) - ClipMargin);
}

void Portal::Fade(float squaredDistance) {
    // While neither the player nor the portal moves, nothing is set and no event is raised.
    if (squaredDistance == _lastPlayerDistance) {
        return;
    }
    _lastPlayerDistance = squaredDistance;
    const PortalSettingsSO& tuning = Tuning();
    // With a CloseUpDistance of 16 and a CloseUpValue of 1, a player 2 units away gets 1 - 4 / 16
    // = 0.75. The share falls to 0 at the limit, and beyond it FarAwayValue takes over.
    const float share = squaredDistance > tuning.CloseUpDistance
                            ? tuning.FarAwayValue
                            : (1 - squaredDistance / tuning.CloseUpDistance) * tuning.CloseUpValue;
    _cameraMaterial->ViewShare = share;
    // Clamped, because a CloseUpValue above 1 can push the share past full volume.
    _audioSource->SetVolume(Clamp01(share));
    // Listeners get 0 at the opening and 1 at the limit or beyond. The division relies on
    // PortalSettingsSO::AfterRead, which demands a CloseUpDistance above 0.
    events::Portal::OnChangeCloseUpDistance.Raise(
        std::clamp(squaredDistance / tuning.CloseUpDistance, 0.0f, 1.0f));
}

void Portal::UpdateLod(float squaredDistance) {
    _updateLodTimer += Time::Delta();
    if (_updateLodTimer <= Tuning().UpdateCooldown) {
        return;
    }
    _updateLodTimer = 0;
    const bool isNear = squaredDistance <= Tuning().CloseUpDistance;
    // Acts on a change only, so the hum and the sparkles do not start over at each check.
    if (isNear != _lastCloseStatus) {
        SetNear(isNear);
    }
    // Only a portal that stands below height 0 reports closeness, and it does so at each check,
    // changed or not.
    if (Owner().Position().y < 0) {
        events::Portal::OnChangeCloseUpStatus.Raise(isNear);
    }
}

void Portal::SetNear(bool isNear) {
    _lastCloseStatus = isNear;
    _closeUpContainer->SetActive(isNear);
    // SetViewActive can override this, and its choice then lasts until the next call of SetNear.
    _camera->SetEnabled(isNear);
    if (isNear) {
        // Comes after the container is switched on, since the sparkles live on it.
        _sparkles->Play();
        _audioSource->Play(*Tuning().Hum, true);
    } else {
        _sparkles->Stop();
        _audioSource->Stop();
    }
}
