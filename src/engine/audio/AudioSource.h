#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

// Plays one sound that can be looped, faded and stopped. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    AudioSource() : _channel(Audio::Get().OpenChannel()) {}
    ~AudioSource() override { Audio::Get().CloseChannel(_channel); }

    void Play(const Sound& sound, bool loops = false);
    void Stop();
    // By the game's real clock, so the answer is the same with a device and without.
    bool IsPlaying() const { return Time::Exact(Clock::Real) < _endTime; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);

private:
    void OnDisable() override { Stop(); }

    Audio::Channel _channel;
    double _endTime = 0;
    float _volume = 1;
    bool _isMuted = false;
};
