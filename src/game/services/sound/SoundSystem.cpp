/*
 * Turns game events into sounds, nearly all of them one-shots that are skipped while sound is off.
 * OnEnable ties the events to clips, and sets with several variants take turns through a Rota.
 * Long falls are the exception: they loop on a source of their own, started by a delayed check and
 * stopped on landing or when a scene loads.
 */
#include "game/services/sound/SoundSystem.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Settings.h"
#include "game/services/haptics/VibrateSystem.h"

namespace {

// Being put into a scene is neither a step nor a fall.
constexpr float SettlingTime = 1;
// Seconds of falling before the falling sound begins, so that jumps and small drops stay without
// it.
constexpr float LongFall = 1.5f;

const SoundSystemSettings& Sounds() {
    return Assets::Settings<SoundSystemSettings>();
}

}  // namespace

void SoundSystem::Build(Object& scene) {
    Object& object = scene.AddChild("SoundSystem");
    object.Attach<SoundSystem>()._fallingAudioSource = object.Attach<AudioSource>();
}

bool SoundSystem::IsActive() {
    return Settings::Sound();
}

void SoundSystem::TryToClick() {
    PlaySound(Sounds().Click);
}

void SoundSystem::TryToBuy() {
    PlaySound(Sounds().BuySound, Sounds().Mix.Buy);
}

void SoundSystem::TryToThrow() {
    PlaySound(Sounds().Throw);
}

// A clip that is not set is skipped, so callers can pass settings entries unchecked.
void SoundSystem::PlaySound(const Sound* clip, float volume) {
    if (clip && IsActive()) {
        Audio::PlayOneShot(*clip, volume);
    }
}

// While the hoover is the active tool these stay silent, as it has collect sounds of its own on
// OnHooverCollect.
void SoundSystem::PlayCollectSound(const Sound* clip) {
    if (Instance() && !Instance()->_isHooverActive) {
        PlaySound(clip);
    }
}

void SoundSystem::Rota::PlayNext(float volume) {
    if (!Variants.empty() && IsActive()) {
        // Steps on before playing and wraps round: with three variants, 2 is followed by 0. With
        // sound off the turn does not move.
        Number = (Number + 1) % Variants.size();
        PlaySound(Variants[Number], volume);
    }
}

void SoundSystem::PlayOn(Event<>& event, const Clips& variants, float volume) {
    // The rota is shared so that its position lasts from one event to the next, however the
    // listener is copied. Each call makes its own.
    Listen(event, [rota = std::make_shared<Rota>(variants), volume] { rota->PlayNext(volume); });
}

void SoundSystem::OnEnable() {
    const SoundSystemSettings& sounds = Sounds();
    // The inner lambda holds the clip's pointer by value, since this function's locals are gone
    // when the event comes.
    const auto play = [](const Sound* clip) { return [clip] { PlaySound(clip); }; };
    ListenToSteps();
    PlayOn(events::ShovelAnimationHandler::OnDigSignal, sounds.Digs, 1);
    PlayOn(events::DrillAnimationHandler::OnDrillSignal, sounds.DrillDigs, sounds.Mix.DrillDigs);
    PlayOn(events::HooverAnimationHandler::OnHooverSignal, sounds.HooverDigs,
           sounds.Mix.HooverDigs);
    PlayOn(events::HooversHandler::OnHooverCollect, sounds.HooverCollect, sounds.Mix.HooverCollect);
    _freeCollectable = {sounds.FreeCollectable};
    Listen(events::Collectable::OnFreeCollectable, &SoundSystem::OnFreeCollectable);
    Listen(events::ToolHandler::OnActivateToolType,
           [this](HandObjectsTypes tool) { _isHooverActive = tool == HandObjectsTypes::Hoover; });
    Listen(events::LampCollectable::OnCollectLamp,
           [] { PlayCollectSound(Sounds().DefaultCollectSound); });
    Listen(events::PortalTeleport::OnUsePortalTeleport, play(sounds.UsingPortal));
    Listen(events::StaminaStation::OnRestoreStamina, play(sounds.RestoreStamina));
    Listen(events::DrillStaminaStation::OnRestoreDrillStamina, play(sounds.RechargeStamina));
    Listen(events::BuyInformationUI::OnCloseBuyWindow, play(sounds.Iap));
    Listen(events::Soda::OnUseSoda, play(sounds.OpenCan));
    Listen(events::Soda::OnStartDrink, play(sounds.Sip));
    Listen(events::ConsumablePlant::OnStartEat, play(sounds.Eat));
    Listen(events::Tutorial::OnFinishTutorial, play(sounds.FinishTutorial));
    Listen(events::GameController::OnStartTransferLocation, [this, play](SceneNames target) {
        if (target == SceneNames::Game05) {
            After(Sounds().Mix.DesertCallDelay, play(Sounds().Scene05OpenSound));
        }
    });
}

void SoundSystem::ListenToSteps() {
    _footsteps = {Sounds().Scene01Footsteps};
    Listen(events::FirstPersonCharacter::OnFootStep, &SoundSystem::OnFootStep);
    Listen(events::FirstPersonCharacter::OnFallingChanged, &SoundSystem::OnFallingChanged);
    Listen(events::SurfaceHandler::OnChangeSurface,
           [this](const Clips& steps) { _footsteps = {steps}; });
    // The task does nothing when it ends. It serves as a timer: while it runs, OnFootStep keeps
    // steps silent.
    Listen(events::FirstPersonCharacterInput::OnJump,
           [this](float recovery) { _jumpRecovery = AfterReal(recovery, [] {}); });
    // A fall does not go on into the next location.
    Listen(events::GameController::OnLoadScene, [this] {
        _fallCheck.Stop();
        _fallingAudioSource->Stop();
    });
}

void SoundSystem::OnFootStep() {
    if (World::Get().SceneAge() >= SettlingTime && !_jumpRecovery.IsRunning()) {
        _footsteps.PlayNext(Sounds().Mix.Footsteps);
    }
}

void SoundSystem::OnFreeCollectable(CollectableRarity rarity) {
    // Finds freed close together make one sound. The gap silences the rare chime as well, and a
    // skipped find does not extend it.
    if (Time::Now() - _lastFreeCollectableTime < Sounds().Mix.FreedFindsGap) {
        return;
    }
    _lastFreeCollectableTime = Time::Now();
    _freeCollectable.PlayNext(1);
    const Clips& chimes = Sounds().FreeRareCollectable;
    // Rank 0 has no chime, rank 1 takes the first, and ranks beyond the list share the last. With
    // three chimes, rank 5 gives min(4, 2), which is index 2.
    if (const int rank = IndexOf(rarity); rank > 0 && !chimes.empty()) {
        PlaySound(chimes[std::min<size_t>(rank - 1, chimes.size() - 1)], Sounds().Mix.RareChime);
    }
}

void SoundSystem::OnFallingChanged(bool isFalling) {
    // Any change cancels the waiting check, so a fall that ends within 1.5 seconds never starts
    // the loop.
    _fallCheck.Stop();
    if (isFalling && World::Get().SceneAge() >= SettlingTime) {
        _fallCheck = After(LongFall, [this] { StartFallingSound(); });
    } else if (_fallingAudioSource->IsPlaying()) {
        // Reached only when the loop had started, so short drops bring neither the landing sound
        // nor the tap.
        _fallingAudioSource->Stop();
        PlaySound(Sounds().Landing);
        VibrateSystem::TryToTaptic(TapticTypes::Light);
    }
}

void SoundSystem::StartFallingSound() {
    if (IsActive() && Sounds().Falling) {
        // Silenced before it plays, so that the fade rises from nothing to the mix's level.
        _fallingAudioSource->SetVolume(0);
        _fallingAudioSource->Play(*Sounds().Falling, true);
        const SoundMix& mix = Sounds().Mix;
        Tween::Volume(*this, *_fallingAudioSource, mix.Falling, mix.FallingFadeIn);
    }
}
