/*
 * Checks when an AudioSource counts as playing and what it sounds like. Timing follows the test's
 * clock with no output, with Capture and with Device; Capture also lets Listen measure the mixed
 * samples. Clips carry their length apart from their bytes, so m_Reads can show whether playing
 * had to open the sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "support/Tones.h"
#include "support/WorldTest.h"

namespace Quenby {
namespace {

class AudioTest : public WorldTest {
protected:
    // The length comes from the "seconds" member and the bytes from a reader that counts its
    // calls. The reader holds the fixture, so a clip must not be read after the test ends.
    Shared<AudioClip> MakeClip(float seconds, std::string bytes) {
        return std::make_shared<AudioClip>(ResourceSource{"tone", Value::Members{{"seconds", seconds}}, [this, bytes] {
                                                              ++m_Reads;
                                                              return bytes;
                                                          }});
    }
    Shared<AudioClip> MakeTone(float seconds) { return MakeClip(seconds, WavOfTone(440, seconds)); }

    struct Heard {
        float peak = 0;
        float hertz = 0;
    };
    /// Lets a change settle, then listens.
    Heard Listen(float seconds = 0.25f) {
        Wait(0.1f);
        // Throws away what was captured before and during the settling time.
        Audio::TakeCapture();
        Wait(seconds);
        const std::vector<float> samples = Audio::TakeCapture();
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Counts upward zero crossings as a rate. At 440 Hz a quarter second has 110 of them,
            // each worth 4 Hz, so one crossing more or less moves the result by 4.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 1 / seconds;
        }
        return heard;
    }

    static constexpr float kSilence = 1e-3f;
    AudioSource& m_Source = Object::Create("Speaker").Add<AudioSource>();
    int m_Reads = 0;
};

TEST_F(AudioTest, PlayingFollowsTheClockAndReadsNothingWithoutAnOutput) {
    m_Source.SetClip(MakeTone(1));
    m_Source.Play();
    Wait(0.5f);
    m_Source.Pause();
    Wait(5);
    EXPECT_FALSE(m_Source.IsPlaying());
    // Half a second of the tone is left. At half pitch it lasts a whole one, so it still plays
    // after 0.9 s and is over after 1.1 s.
    m_Source.SetPitch(0.5f);
    m_Source.Play();
    Wait(0.9f);
    EXPECT_TRUE(m_Source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(m_Source.IsPlaying());

    m_Source.PlayOneShot(MakeTone(1));
    EXPECT_TRUE(m_Source.IsPlaying());
    m_Source.SetEnabled(false);
    EXPECT_FALSE(m_Source.IsPlaying());
    EXPECT_EQ(m_Reads, 0);
}

TEST_F(AudioTest, TheMixFollowsLoopPitchVolumeMuteAndPause) {
    Audio::SetOutput(AudioOutput::Capture);
    m_Source.SetClip(MakeTone(0.25f));
    m_Source.SetLoop(true);
    m_Source.Play();
    // Three seconds span twelve rounds of the clip. One crossing lost or gained at each seam would
    // shift the result by 4 Hz, past the tolerance.
    const Heard plain = Listen(3);
    EXPECT_NEAR(plain.hertz, 440, 2);
    EXPECT_GT(plain.peak, 0.1f);

    m_Source.SetPitch(0.5f);
    m_Source.SetVolume(0.5f);
    const Heard low = Listen();
    EXPECT_NEAR(low.hertz, 220, 8);
    EXPECT_NEAR(low.peak, plain.peak / 2, 0.01f);

    AudioListener::SetVolume(0);
    EXPECT_LT(Listen().peak, kSilence);
    EXPECT_TRUE(m_Source.IsPlaying());
    AudioListener::SetVolume(1);
    m_Source.Pause();
    EXPECT_LT(Listen().peak, kSilence);
    m_Source.Play();
    EXPECT_NEAR(Listen().peak, low.peak, 0.01f);
}

TEST_F(AudioTest, OneShotsOverlapEndAndCanBeCut) {
    Audio::SetOutput(AudioOutput::Capture);
    const auto tone = MakeTone(0.5f);
    m_Source.PlayOneShot(tone);
    const float single = Listen().peak;
    // With Listen's 0.1 and 0.25 s this makes 0.5 s, the length of the tone.
    Wait(0.15f);
    EXPECT_LT(Listen().peak, kSilence);
    m_Source.PlayOneShot(tone);
    m_Source.PlayOneShot(tone);
    // Both start in the same frame and so in phase, which makes their peaks add up. They would run
    // on for 0.3 s more, so the silence that follows is the work of Stop.
    EXPECT_NEAR(Listen(0.1f).peak, 2 * single, 0.01f);
    m_Source.Stop();
    EXPECT_LT(Listen().peak, kSilence);

    m_Source.PlayOneShot(MakeClip(1, "no sound file"));
    EXPECT_TRUE(TakeError("The sound tone cannot be played"));
}

TEST_F(AudioTest, ARunIsTheSameWhetherOrNotThereIsADevice) {
    Audio::SetOutput(AudioOutput::Device);
    m_Source.SetVolume(0);
    m_Source.PlayOneShot(MakeTone(0.5f));
    Wait(0.4f);
    EXPECT_TRUE(m_Source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(m_Source.IsPlaying());
}

}  // namespace
}  // namespace Quenby
