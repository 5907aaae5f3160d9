/*
 * Checks how a source keeps time without an output, what it tells an output when there is one, and
 * that damaged clips are refused. Sources are spawned from JSON with a real clip from the content.
 */
#include "engine/sound/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/sound/Sound.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using ::testing::_;
using ::testing::Return;

class MockOutput : public SoundOutput {
public:
    MOCK_METHOD(int, Play, (const AudioClip&, float, bool), (override));
    MOCK_METHOD(void, SetVolume, (int, float), (override));
    MOCK_METHOD(void, Stop, (int), (override));
};

class AudioSourceTest : public GameTest {
protected:
    AudioSource& NewSource() {
        return *Spawn(R"({"components": {"AudioSource": {"clip": "sound/level_win", "volume": 0.5}}})")
                    .GetComponent<AudioSource>();
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthWithoutADeviceAndHoldsStillInAPause) {
    AudioSource& once = NewSource();
    AudioSource& looping = NewSource();
    const float length = once.Clip()->Length();
    // The waits below need a clip longer than a moment and far shorter than the 60 given to
    // Resume.
    ASSERT_TRUE(length > 1 && length < 10) << length;
    looping.SetLoop(true);
    once.Play();
    looping.Play();

    Application::Get().Pause();
    // If these 60 counted as playing time, the clip would be over before the first check.
    Application::Get().Resume(60);
    Wait(length - 0.1f);
    EXPECT_TRUE(once.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, MutingAndHidingReachTheVoice) {
    ::testing::StrictMock<MockOutput> output;
    const ::testing::InSequence inOrder;
    // The 7 returned here identifies the voice and must come back in both later calls. Muting sets
    // its volume to 0 and does not stop it.
    EXPECT_CALL(output, Play(_, 0.5f, false)).WillOnce(Return(7));
    EXPECT_CALL(output, SetVolume(7, 0));
    EXPECT_CALL(output, Stop(7));
    Sound::Get().SetOutput(&output);

    AudioSource& source = NewSource();
    source.Play();
    source.SetMute(true);
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AClipThatIsCutShortIsRefused) {
    const std::string whole = Content::Source().Read("sound/level_win");
    // The last size lacks a single byte, so even the smallest loss at the end must be noticed.
    for (const size_t size : {size_t{0}, size_t{30}, size_t{60}, whole.size() - 1}) {
        EXPECT_THROW(AudioClip("cut", whole.substr(0, size)), ContentError) << size;
    }
}

}  // namespace
}  // namespace tuskwatch
