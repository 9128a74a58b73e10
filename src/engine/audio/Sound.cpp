/*
 * Turns what was read from JSON into a recipe the synthesizer can use, and tells how long it
 * lasts. Note names become semitones relative to A4, a variant takes over the voices of the sound
 * it is like, and the tracks settle the loop's length. Each AfterRead checks its result last, once
 * everything is filled in.
 */
#include "engine/audio/Sound.h"

#include "engine/assets/Assets.h"

namespace {

// Must match the number of rounds in AddEcho, or the last echoes lose their room.
constexpr int AudibleEchoes = 4;

std::optional<int> ParseNote(std::string_view note) {
    // The gaps stand for the sharps, so a letter's position is its semitones above C: "C#5" gives
    // 0 - 9 + 1 + 12 = 4.
    constexpr std::string_view letters = "C D EF G A B";
    const size_t letter = note.size() >= 2 ? letters.find(note[0]) : letters.npos;
    if (letter == letters.npos) {
        return std::nullopt;
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseInt(note.substr(accidental == 0 ? 1 : 2));
    if (!octave) {
        return std::nullopt;
    }
    return static_cast<int>(letter) - static_cast<int>(letters.find('A')) + accidental +
           (*octave - 4) * 12;
}

}  // namespace

void TuneTrack::AfterRead(const JsonIn& in) {
    for (const std::string& line : Notes) {
        for (const std::string_view step : SplitWords(line)) {
            if (step == "|") {
                continue;
            }
            // Added before its notes are read, so a rest stays as an empty chord and still takes
            // up its time.
            std::vector<int>& chord = Steps.emplace_back();
            for (const std::string_view note : Split(step, '+')) {
                const std::optional<int> semitones = ParseNote(note);
                in.Require(semitones || note == ".", "\"" + std::string(note) + "\" is not a note");
                if (semitones) {
                    chord.push_back(*semitones);
                }
            }
        }
    }
    in.Require(Instrument && !Steps.empty() && BeatsPerStep > 0,
               "a track needs an Instrument and Notes");
}

const Sound& Sound::Named(std::string_view name) {
    return Assets::Named<Sound>(name);
}

void Sound::AfterRead(const JsonIn& in) {
    if (Like) {
        // These voices join any of its own, while Echo and Peak below replace whatever was read
        // here.
        Voices.insert(Voices.end(), Like->Voices.begin(), Like->Voices.end());
        Echo = Like->Echo;
        Peak = Like->Peak;
    }
    for (const TuneTrack& track : Tracks) {
        // The longest track wins unless a longer loop was written: 16 steps of half a beat at
        // tempo 100 last 4.8 seconds.
        LoopSeconds = std::max(LoopSeconds, track.Steps.size() * track.BeatsPerStep * 60 / Tempo);
    }
    in.Require(!Voices.empty() || !Tracks.empty(), "a sound needs Voices or Tracks");
    in.Require(Peak > 0 && Peak < 1, "Peak must lie between 0 and 1");
}

float Sound::Seconds() const {
    if (LoopSeconds > 0) {
        return LoopSeconds;
    }
    float end = 0;
    for (const Voice& voice : Voices) {
        // The last repeat starts Times - 1 intervals after the first.
        end = std::max(end, voice.At + voice.Every * (voice.Times - 1) + voice.Seconds);
    }
    return end + Echo.x * AudibleEchoes;
}
