#pragma once

#include <map>

#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

// The way out for sound. With no device it is silent, and everything else works the same.
class Audio : public Service<Audio> {
public:
    enum class Output { None, Speakers, Memory };
    // Something that plays one sound at a time; 0 while there is no device.
    using Channel = unsigned;

    explicit Audio(Output output);
    ~Audio();

    // Every sound that starts audibly.
    static inline Event<const Sound&> OnPlayed;

    static void PlayOneShot(const Sound& sound, float volume = 1);

    Channel OpenChannel();
    void CloseChannel(Channel channel);
    void Play(Channel channel, const Sound& sound, bool loops);
    void Stop(Channel channel);
    void SetVolume(Channel channel, float volume);
    // For the time the app is in the background.
    void SetSilenced(bool isSilenced);
    // For what covers the whole game. Hushes add up, and the app's focus stays its own.
    void Hush();
    void Unhush();

    // The next stretch of the mix, for the `Memory` output.
    std::vector<float> Render(float seconds);

private:
    unsigned BufferOf(const Sound& sound);
    void ApplyGain();

    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::map<const Sound*, unsigned> _buffers;
    std::vector<Channel> _oneShots;
    size_t _nextOneShot = 0;
    bool _isSilenced = false;
    int _hushes = 0;
};
