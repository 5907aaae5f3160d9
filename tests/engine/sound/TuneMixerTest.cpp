/*
 * Compares the mixer's output, sample by sample, with that of a second mixer that plays the same
 * tune undisturbed. Mixing is what moves a tune and its gain on, so both mixers must be asked for
 * the same number of frames, or the comparisons drift apart. The tests cover gain glides, looping,
 * pausing and the tunes that are refused.
 */
#include "engine/sound/TuneMixer.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/sound/AudioClip.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

// Has to be the tune's own rate, as Play refuses a tune of another one.
constexpr int kRate = 44100;
constexpr int kBlock = 1024;  ///< frames, as the device asks for them

class TuneMixerTest : public GameTest {
protected:
    static const AudioClip& Tune() { return AudioClip::Load("sound/bgm_battlescreen"); }

    /// The next frames of the mix, left and right in turn.
    static std::vector<float> Next(TuneMixer& mixer, int frames = kBlock) {
        std::vector<float> samples(2 * frames, 0.0f);
        mixer.Mix(samples);
        return samples;
    }

    static float Loudest(std::span<const float> samples) {
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }
};

TEST_F(TuneMixerTest, AVolumeChangeGlidesAndAStopFadesOutWithoutAStep) {
    TuneMixer reference(kRate);
    TuneMixer mixer(kRate);
    ASSERT_TRUE(reference.Play(1, Tune().Bytes(), 1, true));
    ASSERT_TRUE(mixer.Play(1, Tune().Bytes(), 1, true));
    // Into the tune, where it sounds.
    for (int block = 0; block < 40; ++block) EXPECT_EQ(Next(mixer), Next(reference));

    mixer.SetVolume(1, 0.2f);
    const std::vector<float> full = Next(reference);
    const std::vector<float> glided = Next(mixer);
    const float perFrame = TuneMixer::kGlidePerSecond / kRate;
    for (int frame = 0; frame < kBlock; ++frame) {
        // The gain has already moved one step at the first frame, hence frame + 1, and it stops at
        // 0.2 rather than passing it.
        const float gain = std::max(0.2f, 1 - (frame + 1) * perFrame);
        EXPECT_NEAR(glided[2 * frame], full[2 * frame] * gain, 1e-6f) << frame;
    }

    mixer.Stop(1);
    // Stop only starts the fade: the tune counts as playing until a later Mix has brought its gain
    // to 0.
    EXPECT_TRUE(mixer.IsPlaying(1));
    const std::vector<float> fading = Next(mixer);
    const std::vector<float> loud = Next(reference);
    // The fade goes on from the 0.2 that the glide had reached, not from full volume.
    EXPECT_NEAR(fading[0], loud[0] * (0.2f - perFrame), 1e-6f);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(Loudest(Next(mixer)), 0);
    EXPECT_GT(Loudest(Next(reference)), 0.01f);
}

TEST_F(TuneMixerTest, ALoopRunsFromItsEndStraightIntoItsStartAndATunePlayedOnceEnds) {
    const int length = static_cast<int>(std::lround(Tune().Length() * kRate));
    TuneMixer looping(kRate);
    TuneMixer once(kRate);
    TuneMixer opening(kRate);
    ASSERT_TRUE(looping.Play(1, Tune().Bytes(), 1, true));
    ASSERT_TRUE(once.Play(2, Tune().Bytes(), 1, false));
    ASSERT_TRUE(opening.Play(3, Tune().Bytes(), 1, false));
    const std::vector<float> start = Next(opening);

    // Up to just before the end, then across it.
    const int before = length - kBlock / 2;
    // Leaves 512 frames of the tune, so the next block of 1024 has the end in its middle.
    Next(looping, before);
    Next(once, before);
    const std::vector<float> across = Next(looping);
    const std::vector<float> last = Next(once);
    const int wrap = kBlock / 2;
    // Sample 1024 is the left one of frame 512, the first after the end, and must equal sample 0
    // of the opening.
    for (int at = 2 * wrap; at < 2 * kBlock; ++at) ASSERT_NEAR(across[at], start[at - 2 * wrap], 1e-6f) << at;
    EXPECT_EQ(Loudest(std::span(last).subspan(2 * wrap)), 0);
    EXPECT_TRUE(looping.IsPlaying(1));
    EXPECT_FALSE(once.IsPlaying(2));
}

TEST_F(TuneMixerTest, HoldsStillWhilePausedAndTakesNoTuneThatItCannotStream) {
    TuneMixer mixer(kRate);
    TuneMixer reference(kRate);
    ASSERT_TRUE(mixer.Play(1, Tune().Bytes(), 1, true));
    ASSERT_TRUE(reference.Play(1, Tune().Bytes(), 1, true));
    mixer.SetPaused(true);
    // The reference is not mixed meanwhile: had the pause let the tune run on, the two would be
    // 4096 frames apart below.
    EXPECT_EQ(Loudest(Next(mixer, 4 * kBlock)), 0);
    mixer.SetPaused(false);
    EXPECT_EQ(Next(mixer), Next(reference));

    EXPECT_FALSE(mixer.Play(2, AudioClip::Load("sound/click").Bytes(), 1, false)) << "mono";
    EXPECT_FALSE(TuneMixer(22050).Play(2, Tune().Bytes(), 1, false)) << "another rate";
    EXPECT_FALSE(mixer.Play(2, "no sound", 1, false));
    EXPECT_FALSE(mixer.IsPlaying(2));
}

}  // namespace
}  // namespace tuskwatch
