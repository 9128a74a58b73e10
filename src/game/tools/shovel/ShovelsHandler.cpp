/*
 * Runs the shovel in the player's hands: when the swing plays, how fast, and with which material.
 * Taps, the ground in view and the stamina left meet in UpdateShovelAnimator, which sets the
 * animator's state; a frame event in the swing comes back as the dig signal and closes the tap's
 * request. Update works out the tapping speed each frame and multiplies it by the ad, purchase and
 * task factors. Those factors also choose the material, so they are changed through SetFactor,
 * which refreshes the look.
 */
#include "game/tools/shovel/ShovelsHandler.h"

#include "engine/assets/Assets.h"
#include "game/bases/Factors.h"
#include "game/catalogue/ToolSettings.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

namespace {

constexpr const char* ShovelAnimatorActiveState = "Active";
constexpr const char* ShovelAnimatorInteractionSpeed = "Speed";
constexpr const char* ShovelAnimationIdleName = "Shovel Idle Animation";

const ShovelSettings& Tuning() {
    return Assets::Settings<ShovelSettings>();
}

float ExtraShovelSpeed() {
    return Assets::Settings<AdsSettings>().ExtraShovelSpeed;
}

// The purchases do not multiply: the larger factor counts, and 1 stands for none.
float BoughtSpeed(const PurchasesData& purchases) {
    const bool hasBooster = purchases.IsStarterOfferBuyed(StarterOfferType::ShovelSpeedX2);
    return std::max(purchases.IsInfiniteShovelSpeed() ? ExtraShovelSpeed() : 1,
                    hasBooster ? Assets::Settings<BoosterSettings>().Shovel : 1);
}

}  // namespace

// Build adds one tool for each model, and Activate uses the active tool's number to index the
// shovels of tools.json, so the lists must be of one length.
void ShovelSettings::AfterRead(const JsonIn& in) const {
    in.Require(Models.size() == Assets::Settings<ToolLines>().Shovels.Tools.size(),
               "there must be a model for each of the shovels in tools.json");
}

void ShovelAnimationHandler::OnEnable() {
    Listen(_animator->OnFrameEvent, [] { events::ShovelAnimationHandler::OnDigSignal.Raise(); });
}

ShovelsHandler& ShovelsHandler::Build(Object& hands) {
    Object& rig = hands.AddChild("Shovel", Tuning().Position);
    rig.SetLocalEuler(Tuning().Rotation);
    auto& shovels = rig.Attach<ShovelsHandler>();
    for (const Model* model : Tuning().Models) {
        Object& object = rig.AddChild(model->Name);
        object.SetActive(false);
        shovels._tools.emplace_back(object.Attach<MeshRenderer>(*model));
    }
    shovels._cleanShovelFx =
        rig.AddChild("CleanFx", {0, -0.55f, 0}).Attach<ParticleSystem>("clean_shovel");
    shovels._animator = rig.Attach<Animator>("shovel");
    rig.Attach<ShovelAnimationHandler>(*shovels._animator);
    return shovels;
}

void ShovelsHandler::OnEnable() {
    ToolHandler::OnEnable();
    ListenToBoosts();
    Listen(events::AutoDiggingButton::OnAutoDigStatusChanged,
           &ShovelsHandler::OnAutoDigStatusChanged);
    Listen(events::ShovelAnimationHandler::OnDigSignal, &ShovelsHandler::OnDigSignal);
    Listen(events::DailyRewardSystem::OnOpenTool, &ShovelsHandler::OnChooseClick);
    Listen(events::ShopData::OnUpgradeShovel, &ShovelsHandler::OnChooseClick);
    Listen(events::Tutorial::OnFinishTutorial, [this] {
        After(0.5f, [this] {
            _isRusty = false;
            UpdateLook();
            _cleanShovelFx->Play();
        });
    });
}

void ShovelsHandler::ListenToBoosts() {
    // A new purchase replaces the factor and does not multiply it.
    const auto setBought = [this](float factor) { SetFactor(_iapInteractionSpeed, factor); };
    Listen(events::IAP::OnBuyBoosterShovel, setBought);
    Listen(events::IAP::OnBuyShovelAccelerator, setBought);
    Listen(events::AdsSystem::OnChangeExtraShovelStatus, [this](bool isRunning) {
        SetFactor(_adInteractionSpeed, isRunning ? ExtraShovelSpeed() : 1);
    });
    FollowTaskBoost(*this, TaskRewardTypes::ShovelSpeed,
                    [this](float factor) { SetFactor(_taskInteractionSpeed, factor); });
}

void ShovelsHandler::OnFinishLoading(SaveData& data) {
    ToolHandler::OnFinishLoading(data);
    _isRusty = !data.Tutorial.IsCompleted;
    // The rust flag must be set before this, since SetFactor refreshes the look. The larger value
    // is kept so that loading does not lower a factor already in force.
    SetFactor(_iapInteractionSpeed, std::max(_iapInteractionSpeed, BoughtSpeed(data.IAP)));
}

void ShovelsHandler::UpdateActiveNumber(const SaveData& data) {
    _activeToolNumber = ModelAmongTools(data.Shop.Shovels.ChoosenModel);
}

void ShovelsHandler::Activate() {
    ToolHandler::Activate();
    const ToolSettingsSO& config = Assets::Settings<ToolLines>().Shovels.Tools[_activeToolNumber];
    const int level = SaveSystem::ShopData().Shovels.GetLevelForModel(_activeToolNumber);
    events::ShovelsHandler::OnChangeActiveShovel.Raise(config.DigAt(Type(), level));
    _animator->Speed = ClampedAt(config.Speed, level);
    _animator->Play(ShovelAnimationIdleName);
    // A tap meant for the shovel before must not swing this one.
    _isSwingDue = false;
    UpdateShovelAnimator();
}

void ShovelsHandler::OnRaycastDigSurface() {
    ToolHandler::OnRaycastDigSurface();
    UpdateShovelAnimator();
}

void ShovelsHandler::OnLostDigSurface() {
    ToolHandler::OnLostDigSurface();
    UpdateShovelAnimator();
}

void ShovelsHandler::OnStartAction(InteractionTypes type) {
    if (type != InteractionTypes::Dig || !_isActive) {
        return;
    }
    // Only under auto-dig does a tap feed the speed; without it the speed sinks to its minimum and
    // stays there.
    if (_isAutoDigEnabled) {
        _lastInteractionTime = Time::Now();
    }
    _isSwingDue = true;
    UpdateShovelAnimator();
}

// The bite ends the tap's request; with auto-dig on, the state stays active and the swings go on
// while the shovel can swing.
void ShovelsHandler::OnDigSignal() {
    _isSwingDue = false;
    UpdateShovelAnimator();
}

void ShovelsHandler::UpdateShovelAnimator() {
    const bool canSwing = _isActive && _isGroundRaycasted && _isEnoughStamina;
    // A request that cannot be met now is dropped, so turning back to the ground later does not
    // start a stale swing.
    _isSwingDue = _isSwingDue && canSwing;
    _animator->Set(ShovelAnimatorActiveState, canSwing && (_isAutoDigEnabled || _isSwingDue));
}

void ShovelsHandler::Update() {
    const ShovelSettings& tuning = Tuning();
    // With the defaults the speed climbs by 2.5 / 0.5 = 5 a second for half a second after a tap,
    // then falls by 1 a second. One tap at rest takes it from 1 to 2.5 in 0.3 seconds, and it is
    // back at 1 two seconds after the tap. Before the first tap the stored time is minus infinity,
    // so nothing rises.
    const bool isRising = Time::Now() - _lastInteractionTime < tuning.InteractionSpeedCooldown;
    const float rate = isRising ? tuning.MaxInteractionSpeed / tuning.InteractionSpeedCooldown : -1;
    _currentInteractionSpeed = std::clamp(_currentInteractionSpeed + Time::Delta() * rate,
                                          tuning.MinInteractionSpeed, tuning.MaxInteractionSpeed);
    _animator->Set(ShovelAnimatorInteractionSpeed, GetInteractionSpeed());
}

float ShovelsHandler::GetInteractionSpeed() const {
    return _currentInteractionSpeed * _adInteractionSpeed * _iapInteractionSpeed *
           _taskInteractionSpeed;
}

void ShovelsHandler::SetFactor(float& factor, float value) {
    factor = value;
    UpdateLook();
}

// A bought or watched boost outranks a task's. Rust covers only the first shovel, and hides a
// task's look but not a boost's.
void ShovelsHandler::UpdateLook() {
    const bool isBoosted = _adInteractionSpeed > 1 || _iapInteractionSpeed > 1;
    const Material look = isBoosted                   ? Tuning().Boosted
                          : _taskInteractionSpeed > 1 ? Tuning().Task
                                                      : Material();
    for (const Ref<MeshRenderer>& mesh : _tools) {
        mesh->Look = look;
    }
    if (_isRusty && !isBoosted) {
        _tools.front()->Look = Tuning().Tutorial;
    }
}
