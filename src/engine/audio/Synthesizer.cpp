/*
 * Renders a sound's recipe into samples. Synthesize sizes one buffer, mixes in every repeat of
 * every voice, then the tracks, then the echoes, and at last scales the whole to the sound's Peak.
 * Tracks call back into Synthesize to render their instrument at each pitch. One Dice, seeded from
 * the sound's name, is passed along and drawn from in a fixed order, so adding or reordering draws
 * changes the noise of all that follows.
 */
#include "engine/audio/Synthesizer.h"

#include <map>

#include "engine/core/Random.h"

namespace {

// Whatever begins or ends at once clicks.
constexpr float ShortestFade = 0.002f;
constexpr float EndFade = 0.012f;

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(seconds * SampleRate);
}

// In equal ratios, as the ear hears pitch.
float Glide(Vec2 hertz, float progress) {
    // Halfway from 220 to 880 is 440, not 550. The shortcut for equal ends also keeps 0 to 0 from
    // dividing by zero.
    return hertz.x == hertz.y ? hertz.x : hertz.x * std::pow(hertz.y / hertz.x, progress);
}

class Oscillator {
public:
    Oscillator(Waveform wave, Dice& dice) : _wave(wave), _dice(dice) {}

    float Next(float hertz) {
        // The phase, in cycles, is carried from sample to sample, so a gliding pitch bends the
        // wave without a jump.
        _phase = glm::fract(_phase + hertz / SampleRate);
        switch (_wave) {
            case Waveform::Sine:
                return std::sin(_phase * Tau);
            case Waveform::Triangle:
                // The shift by 0.75 makes it start at 0 and rise to 1 at a quarter cycle, as the
                // sine does.
                return 4 * std::abs(glm::fract(_phase + 0.75f) - 0.5f) - 1;
            case Waveform::Square:
                // A steep tanh flattens the sine's top close to 1 but leaves a slope between the
                // halves instead of a jump.
                return std::tanh(std::sin(_phase * Tau) * 5);
            case Waveform::Saw:
                return 2 * glm::fract(_phase + 0.5f) - 1;
            case Waveform::Noise:
                return _dice.Range(-1.0f, 1.0f);
            case Waveform::Crackle:
                // At 32 hertz each sample has a chance of 0.001 to start a new grain of random
                // loudness; otherwise the last one dies away by 1.5%.
                _grain =
                    _dice.Value() < hertz / SampleRate ? _dice.Range(0.5f, 2.0f) : _grain * 0.985f;
                return _dice.Range(-1.0f, 1.0f) * _grain;
        }
        return 0;
    }

private:
    Waveform _wave;
    Dice& _dice;
    float _phase = 0;
    float _grain = 0;
};

// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    float Next(float input, FilterKind kind, float cutoff, float resonance) {
        if (kind == FilterKind::None) {
            return input;
        }
        // The cap keeps the tangent away from its pole at half the sample rate.
        const float g = std::tan(Pi * std::min(cutoff / SampleRate, 0.45f));
        const float damping = 1 / resonance;
        const float band = (_band + g * (input - _low)) / (1 + g * (g + damping));
        const float low = _low + g * band;
        // The stored states are what the next sample's integration starts from, not outputs, so
        // they change only after band and low are both worked out.
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (kind == FilterKind::HighPass) {
            return input - damping * band - low;
        }
        // Scaling by the damping gives the band a gain of 1 at the cutoff, whatever the resonance.
        return kind == FilterKind::LowPass ? low : band * damping;
    }

private:
    float _band = 0;
    float _low = 0;
};

float Envelope(const Voice& voice, float time) {
    const float rise = Clamp01(time / std::max(voice.Attack, ShortestFade));
    // A held voice fades as slowly as it rose, so that a loop's end blends into its start.
    const float fall =
        Clamp01((voice.Seconds - time) / std::max(voice.Decay > 0 ? 0 : voice.Attack, EndFade));
    // Measured against the voice's whole length: a Decay of 4 leaves about 2% at the end, however
    // long it lasts.
    const float decay = std::exp(-voice.Decay * time / voice.Seconds);
    const float tremolo =
        1 - voice.Tremolo.y * (0.5f + 0.5f * std::sin(time * voice.Tremolo.x * Tau));
    // The root keeps the power steady where a fading end overlaps a rising start: at one half
    // each, both play at 0.71, and their squares add up to 1.
    return std::sqrt(rise * fall) * decay * tremolo * voice.Gain;
}

// What runs past the end comes round to the start, which only loops let happen.
void AddVoice(std::vector<float>& samples, const Voice& voice, float at, float pitch, Dice& dice) {
    Oscillator oscillator(voice.Wave, dice);
    Filter filter;
    for (size_t i = 0; i < SamplesIn(voice.Seconds); ++i) {
        const float time = static_cast<float>(i) / SampleRate;
        const float progress = time / voice.Seconds;
        const float vibrato = 1 + voice.Vibrato.y * std::sin(time * voice.Vibrato.x * Tau);
        const float wave = oscillator.Next(Glide(voice.Pitch, progress) * pitch * vibrato);
        const float filtered =
            filter.Next(wave, voice.Filter, Glide(voice.Cutoff, progress) * pitch, voice.Resonance);
        samples[(SamplesIn(at) + i) % samples.size()] += filtered * Envelope(voice, time);
    }
}

void AddTrack(std::vector<float>& samples, const TuneTrack& track, const Sound& tune, Dice& dice) {
    // Each pitch is rendered once per track and reused; only the touch differs between its
    // strokes.
    std::map<int, std::vector<float>> notes;
    const float stepSeconds = track.BeatsPerStep * 60 / tune.Tempo;
    for (int step = 0; step < RoundToInt(tune.LoopSeconds / stepSeconds); ++step) {
        // A track shorter than the loop starts over: 4 steps in a loop of 16 play four times.
        for (const int semitones : track.Steps[step % track.Steps.size()]) {
            std::vector<float>& note = notes[semitones];
            if (note.empty()) {
                note = Synthesize(*track.Instrument, std::exp2(semitones / 12.0f));
            }
            const float touch = track.Gain * dice.Range(0.82f, 1.0f);
            size_t at = SamplesIn(step * stepSeconds);
            for (const float sample : note) {
                at = at < samples.size() ? at : 0;
                samples[at++] += sample * touch;
            }
        }
    }
}

void AddEcho(std::vector<float>& samples, const Sound& sound) {
    const size_t delay = SamplesIn(sound.Echo.x) % samples.size();
    const bool loops = sound.LoopSeconds > 0;
    std::vector<float> echo = samples;
    for (int round = 0; delay > 0 && round < 4; ++round) {
        // Each round delays and weakens the echo before it: with an Echo of 0.2 and 0.5, copies at
        // 0.5, 0.25, 0.125 and 0.0625 follow 0.2 seconds apart.
        std::rotate(echo.begin(), echo.end() - static_cast<ptrdiff_t>(delay), echo.end());
        for (size_t i = 0; i < samples.size(); ++i) {
            // Outside a loop, what the rotation brought round from the end must not sound at the
            // start.
            echo[i] *= loops || i >= delay ? sound.Echo.y : 0;
            samples[i] += echo[i];
        }
    }
}

uint64_t SeedOf(const std::string& name) {
    uint64_t seed = 0;
    for (const char letter : name) {
        // The cast gives letters beyond ASCII the same seed whether char is signed or not.
        seed = seed * 131 + static_cast<unsigned char>(letter);
    }
    return seed;
}

}  // namespace

std::vector<float> Synthesize(const Sound& sound, float pitch) {
    // The extra sample keeps the buffer from being empty, which the wrapping by its size and the
    // check for a rendered note rely on.
    std::vector<float> samples(SamplesIn(sound.Seconds()) + 1);
    Dice dice(SeedOf(sound.Name));
    for (const Voice& voice : sound.Voices) {
        for (int time = 0; time < voice.Times; ++time) {
            AddVoice(samples, voice, voice.At + voice.Every * time,
                     pitch * sound.Pitch * std::pow(voice.Rise, time), dice);
        }
    }
    for (const TuneTrack& track : sound.Tracks) {
        AddTrack(samples, track, sound, dice);
    }
    AddEcho(samples, sound);

    // Starts above zero so that silence does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    for (float& sample : samples) {
        sample *= sound.Peak / loudest;
    }
    return samples;
}
