/*
 * Lets sound events compete for one audio source, with a timer that ends loops. TimedSoundPlayer
 * feeds the controller at random moments, and its requests can be refused like others.
 */
#include "game/services/sound/SoundController.h"

#include "engine/core/Random.h"
#include "game/foundation/Settings.h"

void SoundController::PlayEvent(const SoundEvent& event) {
    // Events are compared by address, so they must outlive their playing.
    const bool isLoopingIt = _currentEvent == &event && event.IsLooped;
    // Equal priority does not interrupt: while a 2 plays, another 2 is refused and a 3 cuts in.
    const bool isOutranked =
        _currentEvent && _audioSource->IsPlaying() && _currentEvent->Priority >= event.Priority;
    if (_isActive && !_isBreaked && Settings::Sound() && event.AudioClip && !isLoopingIt &&
        !isOutranked) {
        _currentEvent = &event;
        _audioSource->Play(*event.AudioClip, event.IsLooped);
    }
}

void SoundController::PlayEvent(SoundEventType type) {
    if (const SoundEvent* event = _soundEventRegistry.GetSoundEvent(type)) {
        PlayEvent(*event);
    }
}

void SoundController::Pause() {
    _isActive = false;
    _audioSource->Stop();
}

// Resume does not clear _isBreaked, so no event is accepted after this.
void SoundController::DisableWithoutInterruption() {
    _isActive = false;
    _isBreaked = true;
}

void SoundController::Update() {
    if (!(_isActive || _isBreaked) || !_currentEvent || !_currentEvent->IsLooped) {
        return;
    }
    _timePlayingCurrentEvent += Time::Delta();
    if (_timePlayingCurrentEvent > _currentEvent->LoopedStopTime) {
        _audioSource->Stop();
        _currentEvent = nullptr;
        _timePlayingCurrentEvent = 0;
    }
}

void TimedSoundPlayer::Play() {
    if (OwnEvent) {
        _soundController->PlayEvent(*OwnEvent);
    } else {
        _soundController->PlayEvent(_soundEventType);
    }
}

void TimedSoundPlayer::Resume() {
    // The wait starts afresh, so a due time that passed during the pause does not play at once.
    _isActive = true;
    ResetTimer();
}

void TimedSoundPlayer::ResetTimer() {
    _dueTime = Time::Now() + Random::Range(_timeToPlay.x, _timeToPlay.y);
}

void TimedSoundPlayer::Update() {
    if (_isActive && Time::Now() > _dueTime) {
        Play();
        ResetTimer();
    }
}
