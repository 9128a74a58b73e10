/*
 * Fits the common throwable handler to bombs: it picks the class for each model and swaps the
 * hand's idle animation for a launcher when the model is a rocket. SpawnThrowable shows the
 * launcher and starts a short delay before firing is allowed, Throw plays the shot, and
 * CleanThrowable cancels the delay and hides the launcher.
 */
#include "game/tools/throwables/BombHandler.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/throwables/Bomb.h"
#include "game/tools/throwables/PortalBomb.h"
#include "game/tools/throwables/ScanBomb.h"

namespace {

constexpr const char* AnimationName = "Throwable Tool Idle Animation";
constexpr const char* RocketShootAnimationName = "Rocket_Launcher_Shoot";
constexpr const char* RocketIdleAnimationName = "Rocket_Launcher_Idle";

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

}  // namespace

BombHandler& BombHandler::Build(Object& hands) {
    auto& handler = MakeRig<BombHandler>(hands, "Bombs", Tuning().Bombs);
    Object& launcher = handler.Owner().AddChild("RocketLauncher", Tuning().RocketLauncherPosition);
    launcher.SetLocalEuler(Tuning().RocketLauncherRotation);
    launcher.AddChild("Model").Attach<MeshRenderer>(*Tuning().RocketLauncher);
    launcher.SetActive(false);
    handler._rocketLauncher = launcher;
    handler._rocketLauncherAnimator = launcher.Attach<Animator>("rocket_launcher");
    return handler;
}

ShopConsumableData& BombHandler::GetConsumableData() const {
    return SaveSystem::ShopData().Bombs;
}

const ConsumableSettingsSO& BombHandler::ModelSettings(int model) const {
    return Tuning().Bombs[model];
}

Throwable& BombHandler::Create(Object& object, int model) {
    // Bound to the entry in the settings, not to a copy, because the bomb goes on referring to it.
    const BombSettingsSO& config = Tuning().Bombs[model];
    // The kind is looked at before the rocket flag, so a scan or portal entry marked as a rocket
    // still gets its own class.
    switch (config.Kind) {
        case BombKinds::Scan:
            return Throwable::Assemble<ScanBomb>(object, model, config);
        case BombKinds::Portal:
            return Throwable::Assemble<PortalBomb>(object, model, config);
        case BombKinds::Plain:
            break;
    }
    return config.IsRocketBullet ? Throwable::Assemble<ProjectileBomb>(object, model, config)
                                 : Throwable::Assemble<Bomb>(object, model, config);
}

bool BombHandler::IsRocket(int model) const {
    // A number outside the list counts as no rocket instead of reading past the end. std::ssize is
    // signed, so it compares cleanly with an int.
    return model >= 0 && model < std::ssize(Tuning().Bombs) && Tuning().Bombs[model].IsRocketBullet;
}

void BombHandler::SpawnThrowable() {
    // Comes first, as everything after it depends on the active throwable it leaves.
    ThrowableToolHandler::SpawnThrowable();
    const bool isRocket = IsRocket(_lastActiveModelNumber);
    if (isRocket && _activeThrowable) {
        // The rocket is set straight at its resting place, so the rise must not go on moving it.
        _rise.Stop();
        _activeThrowable->Owner().SetLocalPosition(Vec3(0));
        _rocketReady = After(RocketReadyDelay, [this] {
            _isReadyToThrow = true;
            _rocketLauncherAnimator->Play(RocketIdleAnimationName);
        });
    }
    _rocketLauncher->SetActive(isRocket && _activeThrowable);
    _animator->Play(AnimationName);
    // Set at every spawn, so that a plain bomb taken after a rocket gets its idle motion back.
    _animator->SetEnabled(!isRocket);
}

void BombHandler::Throw() {
    // Checked before the base throw, which may change the very state tested here.
    if (_activeThrowable && _isReadyToThrow && IsRocket(_lastActiveModelNumber)) {
        _rocketLauncherAnimator->Play(RocketShootAnimationName);
    }
    ThrowableToolHandler::Throw();
}

void BombHandler::CleanThrowable() {
    ThrowableToolHandler::CleanThrowable();
    // Otherwise the delay could still run out and allow a throw after the rocket has been put
    // away.
    _rocketReady.Stop();
    _rocketLauncher->SetActive(false);
}
