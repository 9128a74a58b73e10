/*
 * Plays synthesised sounds through OpenAL, on the speakers or into memory. Sounds go from
 * Synthesize into buffers that are kept for reuse, and from there to a channel, either one that a
 * caller opened or the next of a shared ring for one-shots. Without a context OpenChannel gives 0,
 * which the channel methods ignore, so callers need no check for silence.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

namespace {

constexpr int OneShotChannels = 24;

}  // namespace

Audio::Audio(Output output) {
    if (output == Output::None) {
        return;
    }
    const bool isMemory = output == Output::Memory;
    // The limiter keeps many sounds at once from clipping.
    const ALCint speakers[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // A loopback device has no format of its own, so the context must state one; Render relies on
    // it being mono float.
    const ALCint memory[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY, SampleRate,
                             ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,      0};
    _device = isMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    _context = _device ? alcCreateContext(_device, isMemory ? memory : speakers) : nullptr;
    if (!_context) {
        Log::Info("There is no sound device, so the game will be silent");
        return;
    }
    alcMakeContextCurrent(_context);
    for (int i = 0; i < OneShotChannels; ++i) {
        _oneShots.push_back(OpenChannel());
    }
}

Audio::~Audio() {
    // Channels go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds. The context then has to be released before it is destroyed, and the device closed
    // last.
    for (const Channel channel : _oneShots) {
        CloseChannel(channel);
    }
    for (const auto& [sound, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device) {
        alcCloseDevice(_device);
    }
}

void Audio::PlayOneShot(const Sound& sound, float volume) {
    // Raised even when there is no device to play on.
    OnPlayed.Raise(sound);
    Audio& audio = Get();
    if (!audio._oneShots.empty()) {
        // In turn, so that if one has to be cut short it is the oldest.
        const Channel channel = audio._oneShots[audio._nextOneShot++ % audio._oneShots.size()];
        // Set before playing, or the sound would start at the volume of the channel's previous
        // one.
        audio.SetVolume(channel, volume);
        audio.Play(channel, sound, false);
    }
}

Audio::Channel Audio::OpenChannel() {
    Channel channel = 0;
    if (_context) {
        alGenSources(1, &channel);
    }
    return channel;
}

void Audio::CloseChannel(Channel channel) {
    if (channel != 0) {
        alDeleteSources(1, &channel);
    }
}

void Audio::Play(Channel channel, const Sound& sound, bool loops) {
    if (channel == 0) {
        return;
    }
    // OpenAL rejects a change of buffer on a source that is playing.
    alSourceStop(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    alSourcei(channel, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    alSourcePlay(channel);
}

void Audio::Stop(Channel channel) {
    if (channel != 0) {
        alSourceStop(channel);
    }
}

void Audio::SetVolume(Channel channel, float volume) {
    if (channel != 0) {
        alSourcef(channel, AL_GAIN, volume);
    }
}

void Audio::SetSilenced(bool isSilenced) {
    _isSilenced = isSilenced;
    ApplyGain();
}

void Audio::Hush() {
    ++_hushes;
    ApplyGain();
}

void Audio::Unhush() {
    // Hushes are counted, so two need two Unhush calls; a surplus call stays at zero.
    _hushes = _hushes > 0 ? _hushes - 1 : 0;
    ApplyGain();
}

void Audio::ApplyGain() {
    if (_context) {
        // The listener's gain scales all channels and leaves their own volumes alone. Sounds run
        // on unheard, so they return further along.
        alListenerf(AL_GAIN, _isSilenced || _hushes > 0 ? 0 : 1);
    }
}

unsigned Audio::BufferOf(const Sound& sound) {
    // Keyed by address, so a Sound must stay in place and unchanged once played. A new entry is 0,
    // meaning not yet synthesised.
    unsigned& buffer = _buffers[&sound];
    if (buffer == 0) {
        std::vector<int16_t> samples;
        for (const float sample : Synthesize(sound)) {
            // Maps 1 to 32767 and 0.5 to 16383, cutting toward zero.
            samples.push_back(static_cast<int16_t>(sample * 32767));
        }
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may go afterwards.
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), SampleRate);
    }
    return buffer;
}

// Needs the Memory output. Each call continues where the last one ended, and in mono one float is
// one frame, so the sizes agree.
std::vector<float> Audio::Render(float seconds) {
    std::vector<float> mix(static_cast<size_t>(seconds * SampleRate));
    alcRenderSamplesSOFT(_device, mix.data(), static_cast<ALCsizei>(mix.size()));
    return mix;
}
