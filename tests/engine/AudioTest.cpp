/*
 * Judges sounds by their samples: one test synthesizes each sound asset directly, the other
 * renders a playing source through Audio and compares how loud it is after each change. Loudness
 * is a root mean square, so halving the samples halves it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "support/EngineTest.h"

namespace {

class AudioTest : public EngineTest {
protected:
    AudioTest() : EngineTest(Audio::Output::Memory) {}
};

float Loudness(const std::vector<float>& samples) {
    double energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    return static_cast<float>(std::sqrt(energy / samples.size()));
}

}  // namespace

TEST_F(AudioTest, NoSoundClipsClicksOrIsSilent) {
    for (const Sound* sound : Assets::All<Sound>()) {
        SCOPED_TRACE(sound->Name);
        const std::vector<float> samples = Synthesize(*sound);
        EXPECT_GT(Loudness(samples), 0.008f);
        float steepest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            ASSERT_LT(std::abs(samples[i]), 1);
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        }
        // A loop joins its last sample to its first, so that jump may be no larger than the
        // steepest step inside. Any other sound has to begin and end near 0.
        if (sound->LoopSeconds > 0) {
            EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f);
        }
        EXPECT_TRUE(sound->Tracks.empty() || sound->Seconds() >= 60);
    }
}

TEST_F(AudioTest, ASourceIsHeardAtItsVolumeUntilItsObjectGoes) {
    auto& source = Spawn<AudioSource>();
    const auto heard = [] {
        // The first tenth of a second is thrown away, so that a change just made is not measured
        // halfway; the reading then spans the sound's full length.
        Audio::Get().Render(0.1f);
        return Loudness(Audio::Get().Render(Sound::Named("wind").Seconds()));
    };
    source.Play(Sound::Named("wind"), true);
    const float full = heard();
    EXPECT_GT(full, 0.02f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(heard(), full / 2, full * 0.05f);
    source.Owner().Destroy();
    EXPECT_LT(heard(), 1e-4f);
}
