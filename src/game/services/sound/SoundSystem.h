#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/common/TreasureTypes.h"
#include "game/foundation/SingletonBehaviour.h"

using Clips = std::vector<const Sound*>;

// How loud each sound plays beside the others, from 0 to 1, and the waits between them.
struct SoundMix {
    float Buy = 0.6f;
    float DrillDigs = 0.1f;
    float HooverDigs = 0.2f;
    float HooverCollect = 0.5f;
    float Footsteps = 0.75f;
    float RareChime = 0.8f;
    float Falling = 0.7f;
    float FallingFadeIn = 0.5f;
    // Finds freed by one dig ring once.
    float FreedFindsGap = 0.25f;
    // From setting out for the desert to its call.
    float DesertCallDelay = 2.5f;
};
FIELDS(SoundMix, Buy, DrillDigs, HooverDigs, HooverCollect, Footsteps, RareChime, Falling,
       FallingFadeIn, FreedFindsGap, DesertCallDelay);

struct SoundSystemSettings {
    static constexpr const char* AssetFile = "tuning/sound.json";

    Clips Scene01Footsteps;
    Clips Digs;
    Clips DrillDigs;
    Clips HooverDigs;
    Clips HooverCollect;
    Clips FreeCollectable;
    // Rarer finds ring out over the plain sound, by rarity from rare up.
    Clips FreeRareCollectable;
    const Sound* Falling = nullptr;
    const Sound* Landing = nullptr;
    const Sound* Throw = nullptr;
    const Sound* DefaultCollectSound = nullptr;
    const Sound* UsingPortal = nullptr;
    const Sound* BuySound = nullptr;
    const Sound* FinishTutorial = nullptr;
    const Sound* RestoreStamina = nullptr;
    const Sound* RechargeStamina = nullptr;
    const Sound* OpenCan = nullptr;
    const Sound* Sip = nullptr;
    const Sound* Eat = nullptr;
    const Sound* Iap = nullptr;
    const Sound* Scene05OpenSound = nullptr;
    const Sound* Click = nullptr;
    SoundMix Mix;
};
FIELDS(SoundSystemSettings, Scene01Footsteps, Digs, DrillDigs, HooverDigs, HooverCollect,
       FreeCollectable, FreeRareCollectable, Falling, Landing, Throw, DefaultCollectSound,
       UsingPortal, BuySound, FinishTutorial, RestoreStamina, RechargeStamina, OpenCan, Sip, Eat,
       Iap, Scene05OpenSound, Click, Mix);

// The sounds of what the player does. All are silent while the sound setting is off.
class SoundSystem final : public SingletonBehaviourDontDestroy<SoundSystem> {
public:
    static void Build(Object& scene);

    static bool IsActive();
    static void TryToClick();
    static void TryToBuy();
    static void TryToThrow();
    // Nothing for a null clip.
    static void PlaySound(const Sound* clip, float volume = 1);
    // The hoover has a sound of its own, so this one is left out while it is in hand.
    static void PlayCollectSound(const Sound* clip);

private:
    // Variants of one sound, played in turn.
    struct Rota {
        Clips Variants;
        size_t Number = 0;

        void PlayNext(float volume);
    };

    void OnEnable() override;
    void ListenToSteps();
    void PlayOn(Event<>& event, const Clips& variants, float volume);
    void OnFootStep();
    void OnFreeCollectable(CollectableRarity rarity);
    void OnFallingChanged(bool isFalling);
    void StartFallingSound();

    Ref<AudioSource> _fallingAudioSource;
    Rota _footsteps;
    Rota _freeCollectable;
    TaskHandle _jumpRecovery;
    TaskHandle _fallCheck;
    float _lastFreeCollectableTime = -Infinity;
    bool _isHooverActive = false;
};
