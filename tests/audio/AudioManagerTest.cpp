#include "audio/AudioManager.h"

#include <gmock/gmock.h>

#include "data/model/GameSettingsModel.h"
#include "engine/base/Random.h"
#include "engine/platform/Application.h"
#include "support/DataTest.h"

namespace tuskwatch {

namespace {

using enum AudioClipType;

class AudioManagerTest : public DataTest {
protected:
    void SetUp() override {
        Restart();
        Spawn(
            R"({"extends": "templates/main/services", "children": {"AudioManager": {"components": {"AudioManager": {"maxSource": 16}}}}})");
        Frames(2);
    }

    static std::vector<AudioSource*> Sources() {
        return AudioManager::Instance().GetObject().GetComponents<AudioSource>();
    }
    static auto Playing() { return std::ranges::count_if(Sources(), &AudioSource::IsPlaying); }
    /// The music source's partner: the source of the tune that fades out.
    static AudioSource& Fading() {
        const AudioSource* music = AudioManager::Instance().musicSource;
        for (AudioSource* source : music->GetObject().GetComponents<AudioSource>()) {
            if (source != music) return *source;
        }
        throw std::logic_error("no second music source");
    }
    static std::string KeyOf(const AudioSource& source) {
        return source.IsPlaying() && source.Clip() ? source.Clip()->Key() : "";
    }
    static std::string Music() {
        const AudioSource& source = *AudioManager::Instance().musicSource;
        return source.IsPlaying() && source.IsLooping() && !source.IsMuted() ? source.Clip()->Key() : "";
    }
};

TEST_F(AudioManagerTest, EffectsTakeASourceEachUpToTheLimitEvenWhileLoading) {
    EXPECT_EQ(Sources().size(), 8u);
    Random untouched = Random::Shared();
    // Seventeen different ones, since the same one does not begin twice at once.
    std::vector<AudioClipType> effects{Skill_Poison_Area};
    for (const AudioClipType type : ValuesOf<AudioClipType>()) {
        if (std::ssize(effects) < 17 && type > BGM_HomeScreen && type != Skill_Poison_Area && type != Click)
            effects.push_back(type);
    }
    ASSERT_EQ(effects.size(), 17u);
    for (const AudioClipType type : effects) AudioManager::PlayAudio(type);
    Frames(2);
    EXPECT_EQ(Playing(), 16);
    EXPECT_EQ(Sources().size(), 16u);

    AudioManager::StopAudio(Skill_Poison_Area);
    EXPECT_EQ(Playing(), 15);
    AudioManager::PlayAudio(None);
    GameSettingsModel::Instance().IsSoundOn.SetValue(false);
    AudioManager::PlayAudio(Skill_Poison_Area);
    EXPECT_EQ(Playing(), 15);
    GameSettingsModel::Instance().IsSoundOn.SetValue(true);
    AudioManager::PlayAudio(Click);
    Frames();
    EXPECT_EQ(Playing(), 16);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(AudioManagerTest, TheSameSoundBeginsOnceAtATime) {
    const SoundHandle first = AudioManager::PlayAudio(Skill_Poison_Area);
    AudioManager::PlayAudio(Skill_Poison_Area).Stop();
    Frames(2);
    EXPECT_EQ(Playing(), 1);
    AudioManager::PlayAudio(Skill_Poison_Area);
    Frames(2);
    EXPECT_EQ(Playing(), 1);
    AudioManager::PlayAudio(Skill_Poison_Area);
    Frames(2);
    EXPECT_EQ(Playing(), 2);
    first.Stop();
    EXPECT_EQ(Playing(), 1);
}

TEST_F(AudioManagerTest, AClipThatCannotBeLoadedFreesItsSource) {
    BaseAudio lost;
    lost.clipRef.key = "sound/none";
    const AudioSource* first = AudioManager::GetSource();
    AudioManager::PlayAudio(lost);
    EXPECT_NE(AudioManager::GetSource(), first);
    Frames(2);
    EXPECT_EQ(AudioManager::GetSource(), first);
}

TEST_F(AudioManagerTest, MusicFollowsTheSwitchTheBattleAndTheLatestRequest) {
    EXPECT_EQ(Music(), "sound/bgm_homescreen");
    AudioManager::PlayMusic(BGM_BattleScreen);  // Still to be loaded.
    AudioManager::PlayMusic(BGM_HomeScreen);
    Frames();
    EXPECT_EQ(Music(), "sound/bgm_homescreen");

    GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    AudioManager::PlayMusic(BGM_HomeScreen);
    EXPECT_FALSE(AudioManager::Instance().musicSource->Clip());
    battle.state = BattleState::EndFight;
    GameSettingsModel::Instance().IsMusicOn.SetValue(true);
    EXPECT_EQ(Music(), "sound/bgm_battlescreen");
}

TEST_F(AudioManagerTest, TheCrossfadeKeepsTheLoudnessAndEndsWithTheNewTuneAlone) {
    constexpr double kEnd = AudioManager::kCrossfadeSeconds;
    constexpr int kSteps = 20;
    float lastIn = 0;
    float lastOut = 1;
    for (int step = 0; step <= kSteps; ++step) {
        const double seconds = kEnd * step / kSteps;
        const float in = AudioManager::FadeIn(seconds);
        const float out = AudioManager::FadeOut(seconds);
        EXPECT_NEAR(in * in + out * out, 1, 1e-5f) << seconds;
        EXPECT_GE(in, lastIn) << seconds;
        EXPECT_LE(out, lastOut) << seconds;
        lastIn = in;
        lastOut = out;
    }
    EXPECT_EQ(AudioManager::FadeIn(0), 0);
    EXPECT_EQ(AudioManager::FadeOut(0), 1);
    EXPECT_FLOAT_EQ(AudioManager::FadeIn(kEnd), 1);
    EXPECT_NEAR(AudioManager::FadeOut(kEnd), 0, 1e-6f);
    EXPECT_FLOAT_EQ(AudioManager::FadeIn(3 * kEnd), 1);
}

TEST_F(AudioManagerTest, AChangeOfTuneFadesTheOldOneOutWhileTheNewOneFadesInAndHoldsInAPause) {
    ASSERT_EQ(Music(), "sound/bgm_homescreen");
    AudioManager::PlayMusic(BGM_BattleScreen);
    Frames(2);
    EXPECT_EQ(Music(), "sound/bgm_battlescreen");
    EXPECT_EQ(KeyOf(Fading()), "sound/bgm_homescreen");
    EXPECT_LT(AudioManager::Instance().musicSource->Volume(), 0.2f);
    EXPECT_GT(Fading().Volume(), 0.9f);

    Wait(static_cast<float>(AudioManager::kCrossfadeSeconds / 2));
    const float in = AudioManager::Instance().musicSource->Volume();
    const float out = Fading().Volume();
    EXPECT_NEAR(in * in + out * out, 1, 0.02f);
    EXPECT_GT(in, 0.4f);
    EXPECT_GT(out, 0.4f);

    Application::Get().Pause();
    Application::Get().Resume(60);
    Frames(2);
    EXPECT_NEAR(AudioManager::Instance().musicSource->Volume(), in, 0.05f);
    EXPECT_EQ(KeyOf(Fading()), "sound/bgm_homescreen");

    Wait(static_cast<float>(AudioManager::kCrossfadeSeconds));
    EXPECT_EQ(Music(), "sound/bgm_battlescreen");
    EXPECT_EQ(AudioManager::Instance().musicSource->Volume(), 1);
    EXPECT_EQ(KeyOf(Fading()), "");
}

TEST_F(AudioManagerTest, TheMusicSwitchSilencesBothTunesOfACrossfadeForGood) {
    AudioManager::PlayMusic(BGM_BattleScreen);
    Frames(2);
    ASSERT_EQ(KeyOf(Fading()), "sound/bgm_homescreen");
    GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    EXPECT_EQ(KeyOf(*AudioManager::Instance().musicSource), "");
    EXPECT_EQ(KeyOf(Fading()), "");
    AudioManager::PlayMusic(BGM_HomeScreen);
    Wait(static_cast<float>(AudioManager::kCrossfadeSeconds * 2));
    EXPECT_EQ(KeyOf(*AudioManager::Instance().musicSource), "");
    EXPECT_EQ(KeyOf(Fading()), "");

    // Back on, the tune begins at once and at full loudness: there is nothing to fade from.
    GameSettingsModel::Instance().IsMusicOn.SetValue(true);
    Frames(2);
    EXPECT_EQ(Music(), "sound/bgm_homescreen");
    EXPECT_EQ(AudioManager::Instance().musicSource->Volume(), 1);
}

}  // namespace

}  // namespace tuskwatch
