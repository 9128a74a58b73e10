#pragma once

#include <map>

#include "engine/audio/AudioSource.h"

NAMED_ENUM(SoundEventType, Undefined = -1, Death, Idle, SpottedVictim, ReadyForAttack, Attack,
           Whining);

// A sound that competes with others for one source.
struct SoundEvent {
    const Sound* AudioClip = nullptr;
    bool IsLooped = false;
    // Seconds after which a loop stops by itself.
    float LoopedStopTime = 5;
    int Priority = 0;
};
FIELDS(SoundEvent, AudioClip, IsLooped, LoopedStopTime, Priority);

struct SoundEventRegistry {
    std::map<SoundEventType, SoundEvent> Events;

    const SoundEvent* GetSoundEvent(SoundEventType type) const {
        const auto found = Events.find(type);
        return found == Events.end() ? nullptr : &found->second;
    }
};
FIELDS(SoundEventRegistry, Events);

// Plays one sound event at a time: only a higher priority interrupts.
class SoundController final : public Component {
public:
    SoundController(AudioSource& source, const SoundEventRegistry& registry)
        : _audioSource(source), _soundEventRegistry(registry) {}

    void PlayEvent(const SoundEvent& event);
    void PlayEvent(SoundEventType type);

    void Pause();
    void Resume() { _isActive = true; }
    // Takes no more events, but lets a loop run out its time.
    void DisableWithoutInterruption();

private:
    void Update() override;

    Ref<AudioSource> _audioSource;
    const SoundEventRegistry& _soundEventRegistry;
    const SoundEvent* _currentEvent = nullptr;
    float _timePlayingCurrentEvent = 0;
    bool _isActive = true;
    bool _isBreaked = false;
};

// Plays a sound event again and again, at random intervals.
class TimedSoundPlayer final : public Component {
public:
    // The waits are whole seconds, from the first number up to but not including the second.
    TimedSoundPlayer(SoundController& controller, SoundEventType type, Int2 timeToPlay)
        : _soundController(controller), _soundEventType(type), _timeToPlay(timeToPlay) {}

    // Played in place of the registry's event, when it is set.
    const SoundEvent* OwnEvent = nullptr;

    void Play();
    void Pause() { _isActive = false; }
    void Resume();
    void ResetTimer();

private:
    void Start() override { ResetTimer(); }
    void Update() override;

    Ref<SoundController> _soundController;
    SoundEventType _soundEventType;
    Int2 _timeToPlay;
    float _dueTime = 0;
    bool _isActive = true;
};
