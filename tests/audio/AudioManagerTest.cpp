#include "audio/AudioManager.h"

#include <gmock/gmock.h>

#include "data/model/GameSettingsModel.h"
#include "engine/base/Random.h"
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

}  // namespace

}  // namespace tuskwatch
