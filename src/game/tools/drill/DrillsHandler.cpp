/*
 * Builds the drill models under the player's hands and runs the chosen one: its animation, its
 * looping sound and its turning bit. The conditions for running come from separate events, and
 * each handler stores its flag and then refreshes what depends on it. While the animator is in its
 * active state, its frame events become dig signals, which DigHandler turns into digging with the
 * data raised by Activate. Models, bits and shop entries share one index, so their order must
 * agree.
 */
#include "game/tools/drill/DrillsHandler.h"

#include "engine/assets/Assets.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"

namespace {

constexpr const char* DrillAnimatorActiveState = "Active";
constexpr const char* DrillAnimationIdleName = "Drill Idle Animation";
constexpr const char* BitPart = "bit";

const DrillSettings& Tuning() {
    return Assets::Settings<DrillSettings>();
}

}  // namespace

void DrillSettings::AfterRead(const JsonIn& in) const {
    // The active number is kept within the models but also indexes the shop's tools, so the two
    // lists must be equally long.
    in.Require(Models.size() == Assets::Settings<ToolLines>().Drills.Tools.size(),
               "there must be a model for each of the drills in tools.json");
    // Update divides by this time.
    in.Require(BitSpinUp > 0, "the bit needs some time to spin up");
}

void DrillAnimationHandler::OnEnable() {
    Listen(_animator->OnFrameEvent, [] { events::DrillAnimationHandler::OnDrillSignal.Raise(); });
}

DrillsHandler& DrillsHandler::Build(Object& hands) {
    Object& rig = hands.AddChild("Drill", Tuning().Position);
    rig.SetLocalEuler(Tuning().Rotation);
    auto& drills = rig.Attach<DrillsHandler>();
    for (const Model* model : Tuning().Models) {
        Object& body = rig.AddChild(model->Name);
        // Hidden until ToolHandler::ShowModel picks it.
        body.SetActive(false);
        auto& renderer = body.Attach<MeshRenderer>();
        // The bit is left out of the body and drawn by a child of its own, so that it can turn
        // while the body stays still.
        renderer.Geometry = [model] { return model->GetMeshWithout(BitPart); };
        drills._tools.emplace_back(renderer);
        Object& bit = body.AddChild("Bit");
        bit.Attach<MeshRenderer>().Geometry = [model] { return model->GetPart(BitPart); };
        drills._bits.emplace_back(bit);
    }
    drills._idleLoopedSource = rig.Attach<AudioSource>();
    drills._animator = rig.Attach<Animator>("drill");
    // Attached after the animator, because its constructor takes the animator itself.
    rig.Attach<DrillAnimationHandler>(*drills._animator);
    return drills;
}

void DrillsHandler::OnEnable() {
    ToolHandler::OnEnable();
    Listen(events::StaminaHandler::OnChangeDrillStaminaStatus,
           &DrillsHandler::OnChangeDrillStaminaStatus);
    Listen(events::ActivateModeButton::OnOnOffStatusChanged, &DrillsHandler::OnOnOffStatusChanged);
}

bool DrillsHandler::IsRunning() const {
    return _isGroundRaycasted && _isActive && _isEnoughStamina && _isEnoughDrillStamina &&
           _isActiveModeEnabled;
}

void DrillsHandler::OnFinishLoading(SaveData& data) {
    // Set before the base call, which may activate the drill and so read this flag through
    // IsRunning.
    _isEnoughDrillStamina = data.DrillStamina > 0;
    ToolHandler::OnFinishLoading(data);
}

void DrillsHandler::UpdateActiveNumber(const SaveData& data) {
    _activeToolNumber = ModelAmongTools(data.Shop.Drills.ChoosenModel);
}

void DrillsHandler::Activate() {
    // The number comes first, because the base class shows the model it names.
    UpdateActiveNumber(SaveSystem::Data());
    ToolHandler::Activate();
    const ToolSettingsSO& config = Assets::Settings<ToolLines>().Drills.Tools[_activeToolNumber];
    const int level = SaveSystem::ShopData().Drills.GetLevelForModel(_activeToolNumber);
    // Gives DigHandler the size and strength for this model and level. It is raised again after a
    // purchase or choice, so an upgrade counts without putting the drill away.
    events::DrillsHandler::OnChangeActiveDrill.Raise(config.DigAt(Type(), level));
    _animator->Speed = ClampedAt(config.Speed, level);
    UpdateDrillAnimator();
    UpdateLoopSoundStatus();
    _animator->Play(DrillAnimationIdleName);
}

void DrillsHandler::Deactivate() {
    ToolHandler::Deactivate();
    // Update does nothing while the drill is away, so without this the bit would still be at speed
    // when the drill is taken up again.
    _bitSpeed = 0;
    // ChangeActiveStatus has already cleared _isActive, so this stops the loop.
    UpdateLoopSoundStatus();
}

// Whether or not it is in hand, so that it starts at once when it is taken up.
void DrillsHandler::OnRaycastDigSurface() {
    ToolHandler::OnRaycastDigSurface();
    UpdateDrillAnimator();
}

void DrillsHandler::OnLostDigSurface() {
    ToolHandler::OnLostDigSurface();
    UpdateDrillAnimator();
}

void DrillsHandler::OnChangeDrillStaminaStatus(bool status) {
    _isEnoughDrillStamina = status;
    UpdateLoopSoundStatus();
    UpdateDrillAnimator();
}

// The switch is the same button as the hoover's, so it is the drill's only while in hand.
void DrillsHandler::OnOnOffStatusChanged(bool status) {
    if (!_isActive) {
        return;
    }
    _isActiveModeEnabled = status;
    UpdateLoopSoundStatus();
    UpdateDrillAnimator();
}

void DrillsHandler::UpdateDrillAnimator() {
    _animator->Set(DrillAnimatorActiveState, IsRunning());
}

void DrillsHandler::UpdateLoopSoundStatus() {
    // Looking at ground and the player's energy are not asked for, so a drill that is switched on
    // and charged hums even when it bites nothing.
    const bool isOn =
        _isActive && _isActiveModeEnabled && Settings::Sound() && _isEnoughDrillStamina;
    // The check for playing keeps a refresh from starting the loop over.
    if (isOn && !_idleLoopedSource->IsPlaying() && Tuning().RunningSound) {
        _idleLoopedSource->Play(*Tuning().RunningSound, true);
    } else if (!isOn) {
        _idleLoopedSource->Stop();
    }
}

// The bit spins up while the drill runs and runs down when it stops.
void DrillsHandler::Update() {
    if (!_isActive) {
        return;
    }
    const float target = IsRunning() ? Tuning().BitSpeed : 0;
    // The most the speed may change in this frame. With 1440 degrees a second and 0.25 seconds to
    // spin up, a frame of 0.02 seconds allows 115.2.
    const float step = Tuning().BitSpeed / Tuning().BitSpinUp * Time::Delta();
    // Clamping the difference lets the last step land exactly on the target instead of swinging
    // around it.
    _bitSpeed = _bitSpeed + std::clamp(target - _bitSpeed, -step, step);
    // Wrapped at a full turn, so that the angle does not grow and lose precision.
    _bitAngle = std::fmod(_bitAngle + _bitSpeed * Time::Delta(), 360.0f);
    _bits[_activeToolNumber]->SetLocalEuler({0, _bitAngle, 0});
}
