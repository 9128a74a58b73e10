/*
 * Turns the saved radar state and a few events into one answer, whether the radar is scanning, and
 * shows it. `IsScanning` needs three flags at once: active, enough stamina and switched on. The
 * stamina and switch handlers update their flags and call `UpdateRadarView`, which sets the
 * camera's reach, the ping effect and the pose, while `Update` turns the sweep. Loading a save and
 * finding the radar share one path through `OnFinishLoading`.
 */
#include "game/tools/radar/RadarHandler.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

namespace {

constexpr const char* RadarAnimationIdleName = "Radar Idle Animation";
constexpr const char* SweepPart = "sweep";

const RadarSettings& Tuning() {
    return Assets::Settings<RadarSettings>();
}

const RadarToolSettingsSO& RadarConfig() {
    return Assets::Settings<ToolLines>().Radars.front();
}

}  // namespace

void RadarSettings::AfterRead(const JsonIn& in) const {
    in.Require(!Models.empty(), "the radar needs a model");
    // `RadarConfig` takes the first entry without looking, which is undefined on an empty list, so
    // the list is checked while reading.
    in.Require(!Assets::Settings<ToolLines>().Radars.empty(), "tools.json needs a radar");
}

RadarHandler& RadarHandler::Build(Object& hands) {
    // The rig listens while the radar itself is hidden.
    Object& rig = hands.AddChild("RadarRig", Tuning().Position);
    auto& radar = rig.Attach<RadarHandler>();
    Object& container = rig.AddChild("Radar");
    container.SetActive(false);
    radar._radarContainer = container;
    Object& model = container.AddChild("Model", Tuning().OffPose.Position);
    model.SetLocalEuler(Tuning().OffPose.Rotation);
    radar._radarModelTransform = model;
    // The poses move the model; the idle sway moves what it holds.
    Object& sway = model.AddChild("Sway");
    for (const Model* look : Tuning().Models) {
        Object& body = sway.AddChild(look->Name);
        body.SetActive(false);
        auto& renderer = body.Attach<MeshRenderer>();
        renderer.Geometry = [look] { return look->GetMeshWithout(SweepPart); };
        radar._tools.emplace_back(renderer);
        // Turning about the pivot takes two objects: the outer one stands at the pivot and the
        // inner one is moved back by as much. With a pivot of (0, 1, 0), a mesh point at (0, 1, 0)
        // lands on the outer one's origin and stays still while the rest goes round it.
        Object& sweep = body.AddChild("Sweep", Tuning().SweepPivot);
        Object& turned = sweep.AddChild("Turned", -Tuning().SweepPivot);
        turned.Attach<MeshRenderer>().Geometry = [look] { return look->GetPart(SweepPart); };
        radar._sweeps.emplace_back(sweep);
    }
    radar._radarActiveFx =
        sway.AddChild("Ping", Tuning().SweepPivot).Attach<ParticleSystem>("radar_ping");
    radar._animator = sway.Attach<Animator>("radar");
    return radar;
}

// Its own listeners, beside the base's: it takes its switch whatever tool is in hand.
void RadarHandler::OnEnable() {
    ToolHandler::OnEnable();
    Listen(events::StaminaHandler::OnChangeRadarStaminaStatus,
           &RadarHandler::OnChangeRadarStaminaStatus);
    Listen(events::RadarModeButton::OnOnOffStatusChanged, &RadarHandler::OnOnOffStatusChanged);
    Listen(events::RadarCollectable::OnCollectRadar, &RadarHandler::OnCollectRadar);
}

void RadarHandler::OnFinishLoading(SaveData& data) {
    // Both flags also need the radar to be open, so a saved charge or switch cannot start a scan
    // before it is found.
    _isEnoughRadarStamina = data.RadarIsOpen && data.RadarStamina > 0;
    _isActiveModeEnabled = data.RadarIsOpen && data.RadarIsActive;
    _radarContainer->SetActive(data.RadarIsOpen);
    _isActive = data.RadarIsOpen;
    _isActive ? Activate() : Deactivate();
    UpdateRadarView();
}

void RadarHandler::UpdateActiveNumber(const SaveData& data) {
    _activeToolNumber = ModelAmongTools(data.Shop.Radar.ChoosenModel);
}

void RadarHandler::Activate() {
    // The order matters: the level is looked up by the active number, and the refresh below hands
    // on the `_reach` that `CallChangeEvent` sets for that level.
    UpdateActiveNumber(SaveSystem::Data());
    ToolHandler::Activate();
    // Holds the level to the entries of `RaySize`: with four of them, level 6 becomes 3.
    const int level =
        std::clamp(GetRadarLevel(), 0, static_cast<int>(RadarConfig().RaySize.size()) - 1);
    CallChangeEvent(level);
    UpdateRadarView();
    _animator->Play(RadarAnimationIdleName);
}

int RadarHandler::GetRadarLevel() const {
    return SaveSystem::ShopData().Radar.GetLevelForModel(_activeToolNumber);
}

// A grander radar has a wider sweep and sees further.
void RadarHandler::CallChangeEvent(int radarLevel) {
    const float size = ClampedAt(RadarConfig().RaySize, radarLevel);
    for (const Ref<Object>& sweep : _sweeps) {
        sweep->SetLocalScale(Vec3(size, size, 1));
    }
    _reach = ClampedAt(RadarConfig().RayLength, radarLevel);
}

bool RadarHandler::IsScanning() const {
    return _isActive && _isEnoughRadarStamina && _isActiveModeEnabled;
}

void RadarHandler::UpdateRadarView() {
    const bool isScanning = IsScanning();
    // There may be no camera yet. One given through `LookThrough` gets its reach at the next
    // refresh; while the radar rests, that reach is 0.
    if (_view) {
        _view->SeeThroughReach = isScanning ? _reach : 0;
    }
    isScanning ? _radarActiveFx->Play() : _radarActiveFx->Stop();
    const RadarPose& pose = isScanning ? Tuning().OnPose : Tuning().OffPose;
    // The switch can change in the middle of a move, so running tweens are dropped before new ones
    // start.
    Tween::Kill(*_radarModelTransform);
    Tween::LocalMove(*this, *_radarModelTransform, pose.Position, Tuning().PoseSeconds);
    Tween::LocalRotate(*this, *_radarModelTransform, pose.Rotation, Tuning().PoseSeconds);
}

void RadarHandler::OnChangeRadarStaminaStatus(bool status) {
    _isEnoughRadarStamina = status;
    UpdateRadarView();
}

void RadarHandler::OnOnOffStatusChanged(bool status) {
    _isActiveModeEnabled = status;
    SaveSystem::Data().RadarIsActive = status;
    UpdateRadarView();
}

// Found, it is on the hand at once, switched on and full.
void RadarHandler::OnCollectRadar() {
    // Writing the save first lets the loading path do the rest: it reads these three fields back,
    // shows the container and activates the radar.
    SaveData& data = SaveSystem::Data();
    data.RadarIsOpen = true;
    data.RadarIsActive = true;
    data.RadarStamina = 1;
    OnFinishLoading(data);
}

// The sweep goes round on the screen while it scans.
void RadarHandler::Update() {
    if (!IsScanning() || _activeToolNumber >= std::ssize(_sweeps)) {
        return;
    }
    // The remainder keeps the angle below 360: from 350 degrees, 240 a second over 0.1 seconds
    // gives 374, which becomes 14.
    _sweepAngle = std::fmod(_sweepAngle + Tuning().SweepSpeed * Time::Delta(), 360.0f);
    _sweeps[_activeToolNumber]->SetLocalEuler({0, 0, -_sweepAngle});
}
