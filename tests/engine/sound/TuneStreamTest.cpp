#include "engine/sound/TuneStream.h"

#include <cmath>

#include <gmock/gmock.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/sound/AudioClip.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

constexpr int kRate = 44100;
constexpr int kBlock = 1024;  ///< frames, as the device asks for them
constexpr int kRampFrames = static_cast<int>(TuneStream::kRampSeconds * kRate);

class TuneStreamTest : public GameTest {
protected:
    static const AudioClip& Battle() { return AudioClip::Load("sound/bgm_battlescreen"); }
    static const AudioClip& Home() { return AudioClip::Load("sound/bgm_homescreen"); }

    /// The first frames of the tune as they are written, left and right in turn.
    static std::vector<float> Opening(const AudioClip& clip, int frames) {
        std::vector<float> samples(2 * frames, 0.0f);
        stb_vorbis* decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.Bytes().data()),
                                                     static_cast<int>(clip.Bytes().size()), nullptr, nullptr);
        if (!decoder) return {};
        stb_vorbis_get_samples_float_interleaved(decoder, 2, samples.data(), 2 * frames);
        stb_vorbis_close(decoder);
        return samples;
    }

    /// The next frames of the mix, left and right in turn.
    static std::vector<float> Next(TuneStream& stream, int frames = kBlock) {
        std::vector<float> samples(2 * frames, 0.0f);
        stream.Mix(samples);
        return samples;
    }

    static float Loudest(std::span<const float> samples) {
        float loudest = 0;
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    /// Whether the left samples of the mix from the first frame to the last are those written, each by a gain from 0
    /// to 1 that only falls (`way` -1) or only rises (1).
    static bool Scaled(std::span<const float> mix, std::span<const float> written, int first, int last, int way) {
        float previous = way < 0 ? 1 : 0;
        for (int frame = first; frame < last; ++frame) {
            const float was = written[2 * frame];
            if (std::abs(was) < 0.01f) continue;  // too quiet to tell the gain
            const float gain = mix[2 * frame] / was;
            if (gain < -1e-3f || gain > 1 + 1e-3f || (gain - previous) * static_cast<float>(way) < -1e-3f) return false;
            previous = gain;
        }
        return true;
    }

    /// Of the left samples from the first frame to the last.
    static float Weight(std::span<const float> samples, int first, int last) {
        float weight = 0;
        for (int frame = first; frame < last; ++frame) weight += std::abs(samples[2 * frame]);
        return weight;
    }

    /// The largest step from one sample of a channel to its next.
    static float LargestStep(std::span<const float> samples) {
        float largest = 0;
        for (size_t at = 2; at < samples.size(); ++at)
            largest = std::max(largest, std::abs(samples[at] - samples[at - 2]));
        return largest;
    }
};

TEST_F(TuneStreamTest, ATuneRampsInFromItsStartAndAVolumeChangeAndAStopGlideWithoutAStep) {
    TuneStream reference(kRate);
    TuneStream stream(kRate);
    ASSERT_TRUE(reference.Play(1, Battle().Bytes(), 1, true));
    ASSERT_TRUE(stream.Play(1, Battle().Bytes(), 1, true));
    const std::vector<float> written = Opening(Battle(), kBlock);
    const std::vector<float> start = Next(stream);
    const float perFrame = 1 / (TuneStream::kRampSeconds * kRate);
    for (int frame = 0; frame < kBlock; ++frame) {
        const float gain = std::min(1.0f, (frame + 1) * perFrame);
        ASSERT_NEAR(start[2 * frame], written[2 * frame] * gain, 1e-5f) << frame;
    }
    Next(reference);
    // Into the tune, where it sounds.
    for (int block = 0; block < 40; ++block) EXPECT_EQ(Next(stream), Next(reference));

    stream.SetVolume(1, 0.2f);
    const std::vector<float> full = Next(reference);
    const std::vector<float> glided = Next(stream);
    for (int frame = 0; frame < kBlock; ++frame) {
        const float gain = std::max(0.2f, 1 - (frame + 1) * perFrame);
        EXPECT_NEAR(glided[2 * frame], full[2 * frame] * gain, 1e-5f) << frame;
    }

    stream.Stop(1);
    EXPECT_TRUE(stream.IsPlaying(1));
    const std::vector<float> fading = Next(stream);
    const std::vector<float> loud = Next(reference);
    EXPECT_NEAR(fading[0], loud[0] * (0.2f - perFrame), 1e-5f);
    EXPECT_FALSE(stream.IsPlaying(1));
    EXPECT_EQ(Loudest(Next(stream)), 0);
    EXPECT_GT(Loudest(Next(reference)), 0.01f);
}

TEST_F(TuneStreamTest, ALoopRunsFromItsEndStraightIntoItsStartAndATunePlayedOnceEnds) {
    const int length = static_cast<int>(std::lround(Battle().Length() * kRate));
    TuneStream looping(kRate);
    TuneStream once(kRate);
    ASSERT_TRUE(looping.Play(1, Battle().Bytes(), 1, true));
    ASSERT_TRUE(once.Play(2, Battle().Bytes(), 1, false));
    const std::vector<float> start = Opening(Battle(), kBlock);

    // Up to just before the end, then across it.
    const int before = length - kBlock / 2;
    Next(looping, before);
    Next(once, before);
    const std::vector<float> across = Next(looping);
    const std::vector<float> last = Next(once);
    const int wrap = kBlock / 2;
    for (int at = 2 * wrap; at < 2 * kBlock; ++at) ASSERT_NEAR(across[at], start[at - 2 * wrap], 1e-6f) << at;
    EXPECT_EQ(Loudest(std::span(last).subspan(2 * wrap)), 0);
    EXPECT_TRUE(looping.IsPlaying(1));
    EXPECT_FALSE(once.IsPlaying(2));
}

TEST_F(TuneStreamTest, ANewTuneBeginsFromItsStartOnceTheOneBeforeHasRampedOutAndNeverSoundsWithIt) {
    TuneStream reference(kRate);
    TuneStream stream(kRate);
    ASSERT_TRUE(reference.Play(1, Battle().Bytes(), 1, true));
    ASSERT_TRUE(stream.Play(1, Battle().Bytes(), 1, true));
    for (int block = 0; block < 40; ++block) Next(stream), Next(reference);

    stream.Stop(1);  // as a source does before it plays again
    ASSERT_TRUE(stream.Play(2, Home().Bytes(), 1, true));
    const std::vector<float> old = Next(reference, 4 * kBlock);
    const std::vector<float> mixed = Next(stream, 4 * kBlock);
    EXPECT_FALSE(stream.IsPlaying(1));
    EXPECT_TRUE(stream.IsPlaying(2));

    // The new tune's first frame is where the mix matches its written start from a full ramp on.
    const std::vector<float> home = Opening(Home(), 4 * kBlock);
    const auto matchesFrom = [&](int begin) {
        for (int frame = begin + kRampFrames + 1; frame < 4 * kBlock; ++frame) {
            if (std::abs(mixed[2 * frame] - home[2 * (frame - begin)]) > 1e-6f) return false;
        }
        return true;
    };
    int begin = kRampFrames - 2;
    while (begin <= kRampFrames + 2 && !matchesFrom(begin)) ++begin;
    ASSERT_LE(begin, kRampFrames + 2) << "the new tune never begins from its start";
    // Before, only the old tune sounds, ever softer; then only the new one, ever louder.
    EXPECT_TRUE(Scaled(mixed, old, 0, begin, -1)) << "the old tune does not ramp out alone";
    EXPECT_NEAR(Weight(mixed, 0, begin) / Weight(old, 0, begin), 0.5f, 0.2f) << "the old tune is cut";
    EXPECT_TRUE(Scaled(std::span(mixed).subspan(2 * static_cast<size_t>(begin)), home, 0, kRampFrames, 1))
        << "the new tune does not ramp in alone";
    EXPECT_NEAR(Weight(mixed, begin, begin + kRampFrames) / Weight(home, 0, kRampFrames), 0.5f, 0.2f)
        << "the new tune begins at once";
    EXPECT_LE(LargestStep(std::span(mixed).first(2 * static_cast<size_t>(begin + kRampFrames))),
              std::max(LargestStep(old), LargestStep(home)))
        << "a click";
}

TEST_F(TuneStreamTest, HoldsStillWhilePausedAndTakesNoTuneThatItCannotStream) {
    TuneStream stream(kRate);
    TuneStream reference(kRate);
    ASSERT_TRUE(stream.Play(1, Battle().Bytes(), 1, true));
    ASSERT_TRUE(reference.Play(1, Battle().Bytes(), 1, true));
    stream.SetPaused(true);
    EXPECT_EQ(Loudest(Next(stream, 4 * kBlock)), 0);
    stream.SetPaused(false);
    EXPECT_EQ(Next(stream), Next(reference));

    EXPECT_FALSE(stream.Play(2, AudioClip::Load("sound/click").Bytes(), 1, false)) << "mono";
    EXPECT_FALSE(TuneStream(22050).Play(2, Battle().Bytes(), 1, false)) << "another rate";
    EXPECT_FALSE(stream.Play(2, "no sound", 1, false));
    EXPECT_FALSE(stream.IsPlaying(2));
    EXPECT_EQ(Next(stream), Next(reference)) << "the tune that sounds goes on";
}

}  // namespace
}  // namespace tuskwatch
