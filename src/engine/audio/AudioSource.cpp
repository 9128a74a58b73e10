/*
 * Drives one channel of the mixer and keeps its own end time, so whether it plays is known without
 * asking the device.
 */
#include "engine/audio/AudioSource.h"

void AudioSource::Play(const Sound& sound, bool loops) {
    if (!IsEnabled()) {
        return;
    }
    _endTime = loops ? Infinity : Time::Exact(Clock::Real) + sound.Seconds();
    Audio::Get().Play(_channel, sound, loops);
    if (!_isMuted) {
        Audio::OnPlayed.Raise(sound);
    }
}

void AudioSource::Stop() {
    _endTime = 0;
    Audio::Get().Stop(_channel);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Audio::Get().SetVolume(_channel, _isMuted ? 0 : _volume);
}

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    // Goes through SetVolume with the stored volume, so unmuting brings back the level set before.
    SetVolume(_volume);
}
