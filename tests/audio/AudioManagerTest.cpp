/*
 * Tests how AudioManager hands out sources for effects and which tune its one music source plays.
 * Clips load over frames, so the tests request a sound, often check that nothing plays yet, let
 * frames pass and then look at the sources. Most checks read the state of the sources through the
 * fixture's helpers; one test puts a mock output behind the sound system to pin down the exact
 * order of starts and stops. Sound and music switches are set through GameSettingsModel.
 */
#include "audio/AudioManager.h"

#include <gmock/gmock.h>

#include "data/model/GameSettingsModel.h"
#include "engine/base/Random.h"
#include "engine/sound/Sound.h"
#include "support/DataTest.h"

namespace tuskwatch {

namespace {

using enum AudioClipType;
using ::testing::_;
using ::testing::Property;
using ::testing::Return;
using ::testing::StartsWith;

class MockOutput : public SoundOutput {
public:
    MOCK_METHOD(int, Play, (const AudioClip&, float, bool), (override));
    MOCK_METHOD(void, SetVolume, (int, float), (override));
    MOCK_METHOD(void, Stop, (int), (override));
};

class AudioManagerTest : public DataTest {
protected:
    void SetUp() override {
        Restart();
        Spawn(
            R"({"extends": "templates/main/services", "children": {"AudioManager": {"components": {"AudioManager": {"maxSource": 16}}}}})");
        // Clips need frames to load, and some tests expect the home tune to be playing on their
        // first line.
        Frames(2);
    }

    static std::vector<AudioSource*> Sources() {
        return AudioManager::Instance().GetObject().GetComponents<AudioSource>();
    }
    static auto Playing() { return std::ranges::count_if(Sources(), &AudioSource::IsPlaying); }
    // Empty for a silent source, so a single comparison checks both that it plays and what it
    // plays.
    static std::string KeyOf(const AudioSource& source) {
        return source.IsPlaying() && source.Clip() ? source.Clip()->Key() : "";
    }
    // Gives a key only for a source that plays, loops and is not muted, so comparing the key
    // checks all of these together.
    static std::string Music() {
        const AudioSource& source = *AudioManager::Instance().musicSource;
        return source.IsPlaying() && source.IsLooping() && !source.IsMuted() ? source.Clip()->Key() : "";
    }
};

TEST_F(AudioManagerTest, EffectsTakeASourceEachUpToTheLimitEvenWhileLoading) {
    EXPECT_EQ(Sources().size(), 8u);
    // A copy of the generator's state, compared with the shared one at the end of the test.
    Random untouched = Random::Shared();
    for (int effect = 0; effect < 8; ++effect) AudioManager::PlayAudio(Melee);
    EXPECT_EQ(Sources().size(), 8u);
    // The eight sources present from the start are all taken, though still silent, so the ninth
    // effect adds one.
    AudioManager::PlayAudio(Melee);
    EXPECT_EQ(Sources().size(), 9u);
    // Eight more requests make seventeen in all, one above the limit of 16, so the last one gets
    // no source.
    for (int effect = 9; effect < 17; ++effect) AudioManager::PlayAudio(Melee);
    EXPECT_EQ(Playing(), 0) << "all still load";
    Frames(2);
    EXPECT_EQ(Playing(), 16);
    EXPECT_EQ(Sources().size(), 16u);

    AudioManager::StopAudio(Melee);
    EXPECT_EQ(Playing(), 15);
    // Neither None nor an effect requested while sound is off takes the free source, so the count
    // stays at 15.
    AudioManager::PlayAudio(None);
    GameSettingsModel::Instance().IsSoundOn.SetValue(false);
    AudioManager::PlayAudio(Skill_Poison_Area);
    EXPECT_EQ(Playing(), 15);
    GameSettingsModel::Instance().IsSoundOn.SetValue(true);
    AudioManager::PlayAudio(Click);
    Frames();
    EXPECT_EQ(Playing(), 16);
    // Equal next values show that playing these effects drew nothing from the shared generator.
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(AudioManagerTest, TwoClicksInOneFrameSoundOnTwoSources) {
    AudioManager::PlayAudio(Click);
    AudioManager::PlayAudio(Click);
    EXPECT_EQ(Playing(), 0) << "the clip still loads";
    Frames(2);
    std::vector<std::string> keys;
    for (const AudioSource* source : Sources()) keys.push_back(KeyOf(*source));
    // Compared by prefix, so the test holds whichever clip with such a key each click plays.
    EXPECT_EQ(std::ranges::count_if(keys, [](const std::string& key) { return key.starts_with("sound/click"); }), 2);
}

TEST_F(AudioManagerTest, StopAudioStopsTheSourceItsRowPlayedOnLastWhateverThatPlaysNow) {
    const std::string poison = "sound/skill_poison_area";
    AudioManager::PlayAudio(Skill_Poison_Area);
    AudioManager::PlayAudio(Skill_Poison_Area);
    Frames(2);
    // Requests take the sources in order: the first effect sits on pool[0] and the second on
    // pool[1].
    const std::vector<AudioSource*> pool = Sources();
    ASSERT_EQ(KeyOf(*pool[0]), poison);
    ASSERT_EQ(KeyOf(*pool[1]), poison);

    AudioManager::StopAudio(Skill_Poison_Area);
    EXPECT_EQ(KeyOf(*pool[1]), "");
    EXPECT_EQ(KeyOf(*pool[0]), poison) << "the one that began before goes on";
    // The row still points at pool[1], which is silent by now, so a second stop does not fall back
    // to pool[0].
    AudioManager::StopAudio(Skill_Poison_Area);
    EXPECT_EQ(KeyOf(*pool[0]), poison) << "its last source is silent";

    AudioManager::PlayAudio(Click);
    Frames(2);
    ASSERT_THAT(KeyOf(*pool[1]), StartsWith("sound/click"));
    // The click has taken over pool[1], the source the poison row used last, so stopping the
    // poison effect silences the click.
    AudioManager::StopAudio(Skill_Poison_Area);
    EXPECT_EQ(KeyOf(*pool[1]), "");
    EXPECT_EQ(KeyOf(*pool[0]), poison);
}

TEST_F(AudioManagerTest, AClipThatCannotBeLoadedFreesItsSource) {
    BaseAudio lost;
    lost.clipRef.key = "sound/none";
    // Asking for a source does not reserve it: PlayAudio below takes this same one.
    const AudioSource* first = AudioManager::GetSource();
    AudioManager::PlayAudio(lost);
    // The source counts as taken while the clip loads, and is free again once the load has failed.
    EXPECT_NE(AudioManager::GetSource(), first);
    Frames(2);
    EXPECT_EQ(AudioManager::GetSource(), first);
}

TEST_F(AudioManagerTest, MusicFollowsTheSwitchTheBattleAndTheLatestRequest) {
    EXPECT_EQ(Music(), "sound/bgm_homescreen");
    AudioManager::PlayMusic(BGM_BattleScreen);  // Still to be loaded.
    // The later request wins, so the battle tune must not start when its load finishes.
    AudioManager::PlayMusic(BGM_HomeScreen);
    Frames();
    EXPECT_EQ(Music(), "sound/bgm_homescreen");

    GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    AudioManager::PlayMusic(BGM_HomeScreen);
    // A request made while music is off is not kept as a clip for later.
    EXPECT_FALSE(AudioManager::Instance().musicSource->Clip());
    // Changed while music is off, so the tune that starts next is chosen by the battle state and
    // not by the last request.
    battle.state = BattleState::EndFight;
    GameSettingsModel::Instance().IsMusicOn.SetValue(true);
    EXPECT_EQ(Music(), "sound/bgm_battlescreen");
}

TEST_F(AudioManagerTest, EachTuneBeginsFromItsStartOnTheOneMusicSourceAtItsFullVolume) {
    const auto tune = [](const std::string& key) { return Property(&AudioClip::Key, key); };
    ::testing::StrictMock<MockOutput> output;
    {
        // The four requests below must give four starts, each tune stopped by the number its Play
        // returned before the next begins; the strict mock also fails on any other start or stop.
        const ::testing::InSequence inOrder;
        EXPECT_CALL(output, Play(tune("sound/bgm_homescreen"), 1.0f, true)).WillOnce(Return(1));
        EXPECT_CALL(output, Stop(1));
        EXPECT_CALL(output, Play(tune("sound/bgm_battlescreen"), 1.0f, true)).WillOnce(Return(2));
        EXPECT_CALL(output, Stop(2));
        EXPECT_CALL(output, Play(tune("sound/bgm_battlescreen"), 1.0f, true)).WillOnce(Return(3));
        EXPECT_CALL(output, Stop(3));
        EXPECT_CALL(output, Play(tune("sound/bgm_homescreen"), 1.0f, true)).WillOnce(Return(4));
        EXPECT_CALL(output, Stop(4));
    }
    // Set again as it is, never faded.
    EXPECT_CALL(output, SetVolume(_, 1.0f)).Times(::testing::AnyNumber());
    Sound::Get().SetOutput(&output);
    AudioSource& music = *AudioManager::Instance().musicSource;

    // The home's tune plays already, and starts again.
    AudioManager::PlayMusic(BGM_HomeScreen);
    AudioManager::PlayMusic(BGM_BattleScreen);
    Frames(2);
    EXPECT_EQ(Music(), "sound/bgm_battlescreen");
    // The same tune again must start over, which is the Stop(2) and second battle Play expected
    // above.
    AudioManager::PlayMusic(BGM_BattleScreen);
    Wait(1);
    AudioManager::PlayMusic(BGM_HomeScreen);
    EXPECT_EQ(Music(), "sound/bgm_homescreen");
    EXPECT_EQ(music.Volume(), 1);
    // Still a single source after several changes, so no second one was added to overlap two
    // tunes.
    EXPECT_EQ(music.GetObject().GetComponents<AudioSource>().size(), 1u);
    AudioManager::StopMusic();
    // The mock is a local, so it is detached before it goes out of scope, but only after
    // StopMusic, whose Stop(4) it still has to receive.
    Sound::Get().SetOutput(nullptr);
}

TEST_F(AudioManagerTest, TheMusicSwitchMutesAndStopsTheTuneAndOnAgainStartsTheOneOfTheBattleState) {
    AudioSource& music = *AudioManager::Instance().musicSource;
    ASSERT_EQ(Music(), "sound/bgm_homescreen");
    GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    EXPECT_TRUE(music.IsMuted());
    EXPECT_FALSE(music.IsPlaying());
    // Switching off also lets go of the clip, so the tune is not merely muted or paused.
    EXPECT_FALSE(music.Clip());
    // Frames pass after this request to show that it does not start late either, once a load could
    // have finished.
    AudioManager::PlayMusic(BGM_HomeScreen);
    Frames(2);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsMuted());

    GameSettingsModel::Instance().IsMusicOn.SetValue(true);
    EXPECT_FALSE(music.IsMuted());
    // The battle state is as the fixture left it, which selects the home tune; EndFight in the
    // test of the latest request selects the battle tune.
    EXPECT_EQ(Music(), "sound/bgm_homescreen");
}

}  // namespace

}  // namespace tuskwatch
