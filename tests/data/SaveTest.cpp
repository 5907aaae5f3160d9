#include <gmock/gmock.h>

#include "core/storage/EncryptUtils.h"
#include "data/TimeController.h"
#include "data/model/GameSettingsModel.h"
#include "data/model/PlayerModel.h"
#include "engine/base/StartupError.h"
#include "engine/storage/Preferences.h"
#include "support/Folders.h"
#include "support/GameTest.h"

namespace tuskwatch {

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SaveTest : public GameTest {
protected:
    static void FillSave() {
        for (auto& [type, currency] : PlayerModel::PlayerCurrencies()) currency.SetValue(25);
        GameSettingsModel::Instance().IsMusicOn.SetValue(false);
    }

    void ExpectRefusedAndUntouched() {
        runtime.reset();
        const auto before = Snapshot(device.home);
        EXPECT_THROW(Restart(), StartupError);
        runtime.reset();
        EXPECT_EQ(Snapshot(device.home), before);
    }
};

TEST_F(SaveTest, EveryWriteIsSavedBeforeItIsAnnouncedAndSurvivesARestart) {
    std::vector<float> storedWhenHeard;
    PlayerModel::PlayerGem().OnValueChange.AddListener(
        [&](float) { storedWhenHeard.push_back(LocalStorageUtils::GetFloat("s_c_key_Gem")); });
    FillSave();
    FillSave();
    PlayerModel::PlayerGem().UpdateWithoutDispatch(99);
    EXPECT_THAT(storedWhenHeard, ElementsAre(25, 25));

    Restart();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 25);
    EXPECT_FALSE(GameSettingsModel::Instance().IsMusicOn.Value());
    EXPECT_TRUE(GameSettingsModel::Instance().IsSoundOn.Value());
}

TEST_F(SaveTest, ADamagedEntryIsSetAsideAndTheRestIsKept) {
    FillSave();
    const auto sealed = EncryptUtils::Encrypt;
    const std::pair<std::string, std::string> entries[] = {
        {"sk", "not Base64"},
        {"dv", sealed("\xff")},
        {"gameTime", sealed("1.5")},
        {"e_s_up", sealed("fast")},
        {"normal_up_Melee_One", sealed("")},
        {"Tut_1", sealed("true")},
        {"pqp_3", sealed("[]")},
        {"PlayerProgressData", sealed(R"({"CurrentLevel":"x"})")},
        {"TimeSpeedUp", sealed("{")},
        {"notifyId", sealed(R"({"Items":[1]})")},
    };
    for (const auto& [key, stored] : entries) {
        Preferences::Get().Set(key, stored);
        Restart();
        EXPECT_FALSE(LocalStorageUtils::HasKey(key)) << key;
        EXPECT_THAT(logLines, Contains(HasSubstr('"' + key + '"')));
        EXPECT_EQ(PlayerModel::PlayerGoldCoin().Value(), 25);
    }
}

TEST_F(SaveTest, AWrongOrMissingKeyStopsTheGameAndChangesNothing) {
    FillSave();
    for (const char* key : {"AAAAAAAAAAAAAAAAAAAAAA==", "too short"}) {
        saveKey = key;
        ExpectRefusedAndUntouched();
    }
    saveKey.reset();
    const std::string key = *Files::Read(device.home + "/save.key");
    std::filesystem::remove(device.home + "/save.key");
    ExpectRefusedAndUntouched();

    saveKey = key;
    Restart();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 25);
}

TEST_F(SaveTest, ASpeedUpRunsOnRealTimeAndGoesOnAfterARestart) {
    const auto speedOnceStarted = [this] {
        Restart();
        Spawn(R"({"components": {"TimeController": {"timeSpeedUp": 5}}})");
        EXPECT_EQ(TimeController::GameSpeed(), 1);
        Frames();
        return TimeController::GameSpeed();
    };
    EXPECT_EQ(speedOnceStarted(), 1.1f);
    TimeController::GameSpeedUp();
    runtime->Frame(1.01);
    runtime->Frame(1.01);
    EXPECT_EQ(LocalStorageUtils::GetString("TimeSpeedUp"), R"({"timeCounter":3,"isX2Speed":true})");

    EXPECT_EQ(speedOnceStarted(), 2);
    Wait(2.9f);
    EXPECT_EQ(TimeController::GameSpeed(), 2);
    Wait(0.3f);
    EXPECT_EQ(TimeController::GameSpeed(), 1.1f);
    EXPECT_EQ(speedOnceStarted(), 1.1f);

    LocalStorageUtils::SetString("TimeSpeedUp", R"({"timeCounter":300.0,"isX2Speed":false})");
    EXPECT_EQ(speedOnceStarted(), 1.7f);
    GameSettingsModel::Instance().GameUnlockSpeedUp.SetValue(1.8f);
    EXPECT_EQ(TimeController::GameSpeed(), 2);
    TimeController::Instance().StopSpeedUpTimer();
    EXPECT_EQ(speedOnceStarted(), 1.8f);
}

}  // namespace

}  // namespace tuskwatch
