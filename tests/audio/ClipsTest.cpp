#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include "audio/AudioManager.h"
#include "engine/platform/Speaker.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

/// -6 dBFS: each clip leaves room for the others that sound with it, and the limiter has little to do.
constexpr float kLoudestPeak = 0.5f;
/// -30 dBFS: anything quieter is a clip that rendered wrong.
constexpr float kQuietestPeak = 0.03f;
constexpr float kShortestTuneSeconds = 45;
constexpr size_t kFrameRate = 44100;
/// A wave that runs on takes steps of a few times its median; a cut one jumps by tens of them.
constexpr float kClickSteps = 10;

class ClipsTest : public GameTest {
protected:
    void SetUp() override {
        speaker = Speaker::Open();
        ASSERT_TRUE(speaker);
        Restart();
        Spawn(R"({"extends": "templates/main/services"})");
    }

    /// Left and right in turn, as the mixer holds them once decoded.
    static std::vector<float> Decoded(const AudioClip& clip) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.Bytes().data(), clip.Bytes().size()), SDL_TRUE);
        if (!chunk) return {};
        const float* samples = reinterpret_cast<const float*>(chunk->abuf);
        std::vector<float> decoded(samples, samples + chunk->alen / sizeof(float));
        Mix_FreeChunk(chunk);
        return decoded;
    }

    static float Peak(std::span<const float> samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    std::unique_ptr<Speaker> speaker;
};

TEST_F(ClipsTest, EveryClipIsHeardAndLeavesRoomForTheOthers) {
    const std::vector<std::string> keys = Content::Source().Keys("sound/");
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        const float peak = Peak(Decoded(AudioClip::Load(key)));
        EXPECT_GT(peak, kQuietestPeak) << key;
        EXPECT_LT(peak, kLoudestPeak) << key;
    }
}

TEST_F(ClipsTest, EveryTuneIsLongAndRunsFromItsEndIntoItsStartWithoutAGapOrAClick) {
    int tunes = 0;
    for (const AudioInfoWithType& row : AudioManager::Instance().audioInfos) {
        if (!row.isLoop) continue;
        for (const AudioClipReference& reference : row.clipReferences) {
            ++tunes;
            const AudioClip& clip = AudioClip::Load(reference.key);
            EXPECT_GE(clip.Length(), kShortestTuneSeconds) << clip.Key();
            const std::vector<float> samples = Decoded(clip);
            ASSERT_GT(samples.size(), 2 * kFrameRate) << clip.Key();
            // A fiftieth of a second on either side of the seam, joined as the loop plays them.
            const size_t side = 2 * kFrameRate / 50;
            std::vector<float> seam(samples.end() - side, samples.end());
            seam.insert(seam.end(), samples.begin(), samples.begin() + side);
            EXPECT_GT(Peak({seam.data(), side}), kQuietestPeak / 10) << clip.Key() << " ends in silence";
            EXPECT_GT(Peak({seam.data() + side, side}), kQuietestPeak / 10) << clip.Key() << " begins with silence";
            // A click is a step across the seam far above the wave's usual one around it.
            const auto step = [&](size_t at) { return std::abs(seam[at + 2] - seam[at]); };
            std::vector<float> steps;
            for (size_t at = 0; at + 2 < seam.size(); ++at) {
                if (at + 2 != side && at + 1 != side) steps.push_back(step(at));
            }
            std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
            const float usual = steps[steps.size() / 2];
            EXPECT_LE(std::max(step(side - 2), step(side - 1)), kClickSteps * usual) << clip.Key() << " clicks";
        }
    }
    EXPECT_EQ(tunes, 2);
}

}  // namespace
}  // namespace tuskwatch
