#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

// Crackle is noise in grains, like gravel; its pitch is how many grains come a second.
NAMED_ENUM(Waveform, Sine, Triangle, Square, Saw, Noise, Crackle);
NAMED_ENUM(FilterKind, None, LowPass, HighPass, BandPass);

// One strand of a sound: a wave through a filter and an envelope.
struct Voice {
    Waveform Wave = Waveform::Sine;
    float At = 0;
    float Seconds = 0.3f;
    float Gain = 1;
    // Hertz, gliding from the first to the second.
    Vec2 Pitch{440};
    float Attack = 0.004f;
    // How steeply it dies away; 0 holds it to its end.
    float Decay = 4;
    FilterKind Filter = FilterKind::None;
    Vec2 Cutoff{1000};
    float Resonance = 0.7f;
    // Times a second, and depth.
    Vec2 Vibrato{0};
    Vec2 Tremolo{0};
    // It sounds this many times, that many seconds apart, each time that much higher.
    int Times = 1;
    float Every = 0;
    float Rise = 1;
};
FIELDS(Voice, Wave, At, Seconds, Gain, Pitch, Attack, Decay, Filter, Cutoff, Resonance, Vibrato,
       Tremolo, Times, Every, Rise);

struct Sound;

// One instrument's line of a tune, repeated to the tune's end.
struct TuneTrack {
    // A sound written at A4.
    const Sound* Instrument = nullptr;
    float Gain = 1;
    float BeatsPerStep = 0.5f;
    // Steps apart by spaces: a note ("C#5"), a chord ("C4+E4") or a rest ("."). "|" is for the eye.
    std::vector<std::string> Notes;

    // For each step, the semitones above A4 of its notes.
    std::vector<std::vector<int>> Steps;

    void AfterRead(const JsonIn& in);
};
FIELDS(TuneTrack, Instrument, Gain, BeatsPerStep, Notes);

// The recipe of an effect or a tune, from assets/sounds.
struct Sound {
    static constexpr const char* AssetFolder = "sounds";

    std::string Name;
    // A variant: that sound's voices with other noise, transposed by `Pitch`.
    const Sound* Like = nullptr;
    float Pitch = 1;
    std::vector<Voice> Voices;
    float Tempo = 100;
    std::vector<TuneTrack> Tracks;
    // Above 0 it is a loop of this length: what rings past the end comes in at the start.
    float LoopSeconds = 0;
    // Seconds between echoes, and how much of each is left.
    Vec2 Echo{0};
    // The loudest sample.
    float Peak = 0.6f;

    static const Sound& Named(std::string_view name);

    void AfterRead(const JsonIn& in);
    float Seconds() const;
};
FIELDS(Sound, Like, Pitch, Voices, Tempo, Tracks, LoopSeconds, Echo, Peak);
