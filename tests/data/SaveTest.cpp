/*
 * Checks how settings, currencies, progress, quest records and timers are stored encrypted and
 * read back after `Restart()`. The tests write either through the models and `LocalStorageUtils`,
 * or straight into `Preferences` with text already sealed by `EncryptUtils::Encrypt`, then restart
 * to see what the new runtime makes of it. Two outcomes are kept apart: an entry with a bad value
 * is dropped alone and logged, while a key that does not fit the save stops the start with
 * `StartupError`. The last test carries a speed-up timer through several restarts.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/SODefeatEnemyQuest.h"
#include "core/storage/EncryptUtils.h"
#include "core/text/NumberText.h"
#include "core/time/GameTime.h"
#include "data/TimeController.h"
#include "data/campaign/SOCampaign.h"
#include "data/model/GameSettingsModel.h"
#include "data/model/PlayerModel.h"
#include "engine/base/StartupError.h"
#include "engine/scene/Scenes.h"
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
        // The runtime is torn down before each snapshot, so the comparison shows what the refused
        // start did to the folder and not what a running game wrote.
        runtime.reset();
        const auto before = Snapshot(device.home);
        EXPECT_THROW(Restart(), StartupError);
        runtime.reset();
        EXPECT_EQ(Snapshot(device.home), before);
    }
};

TEST_F(SaveTest, EveryWriteIsSavedBeforeItIsAnnouncedAndSurvivesARestart) {
    std::vector<float> storedWhenHeard;
    // The listener reads the store, not its argument, so a 25 recorded here proves that the value
    // was written before it was announced.
    PlayerModel::PlayerGem().OnValueChange.AddListener(
        [&](float) { storedWhenHeard.push_back(LocalStorageUtils::GetFloat("s_c_key_Gem")); });
    FillSave();
    // The second fill sets the same values again and is still announced, hence two entries of 25
    // below. The 99 that follows reaches neither the listener nor the store.
    FillSave();
    PlayerModel::PlayerGem().UpdateWithoutDispatch(99);
    EXPECT_THAT(storedWhenHeard, ElementsAre(25, 25));

    Restart();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 25);
    EXPECT_FALSE(GameSettingsModel::Instance().IsMusicOn.Value());
    EXPECT_TRUE(GameSettingsModel::Instance().IsSoundOn.Value());
}

TEST_F(SaveTest, ChangesToTheCacheAloneAreNeitherSavedNorAnnounced) {
    // The stored 7 wins over the default 0. The first add is dropped because the value is unread,
    // the second gives 7 + 5 = 12, and `Dispatch` announces that 12 while the store keeps 7.
    LocalStorageUtils::SetInt("count", 7);
    IntVar count("count", 0);
    std::vector<int> heard;
    count.OnValueChange.AddListener([&](int value) { heard.push_back(value); });
    count.AddValueWithoutDispatch(5);  // Nothing has been read, so there is nothing to add to.
    EXPECT_EQ(count.Value(), 7);
    count.AddValueWithoutDispatch(5);
    EXPECT_EQ(count.Value(), 12);
    count.Dispatch();
    EXPECT_EQ(LocalStorageUtils::GetInt("count"), 7);

    LongVar time("time", 3);
    time.AddValueWithoutDispatch(2);
    // As with the unread int, the 2 is lost and the default 3 stands. The float below takes the 2
    // itself, not 1 + 2.
    EXPECT_EQ(time.Value(), 3);
    FloatVar speed("speed", 1);
    speed.AddValueWithoutDispatch(2);  // Replaced, read or not.
    EXPECT_EQ(speed.Value(), 2);
    BooleanVar flag("flag", false);
    flag.AddValueWithoutDispatch(true);
    flag.Dispatch();
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(LocalStorageUtils::HasKey("speed") || LocalStorageUtils::HasKey("flag"));
    EXPECT_THAT(heard, ElementsAre(12));
}

TEST_F(SaveTest, ADamagedEntryIsSetAsideAndTheRestIsKept) {
    FillSave();
    const auto sealed = EncryptUtils::Encrypt;
    // Apart from the first, these entries are sealed with the current key, so they decrypt and
    // fail only when their text is read as the type or record that the key stands for. Some keys
    // recur with a different fault.
    const std::pair<std::string, std::string> entries[] = {
        {"sk", "not Base64"},
        {"dv", sealed("\xff")},
        {"gameTime", sealed("1.5")},
        {"e_s_up", sealed("fast")},
        {"s_c_key_Gem", sealed("NaN")},
        {"normal_up_Melee_One", sealed("")},
        {"Tut_1", sealed("true")},
        {"pqp_3", sealed("[]")},
        {"PlayerProgressData", sealed(R"({"CurrentLevel":"x"})")},
        {"PlayerProgressData", sealed(R"({"CurrentLevel":-1,"CurrentMission":0})")},
        {"PlayerProgressData", sealed(R"({"CurrentLevel":0,"CurrentMission":-3})")},
        {"TimeSpeedUp", sealed("{")},
        {"TimeSpeedUp", sealed(R"({"timeCounter":1e300})")},
        {"notifyId", sealed(R"({"Items":[1]})")},
        {"notify_pending", sealed(R"({"Items":[{"id":1,"text":"Come back","due":"soon"}]})")},
        {"notify_last_id", sealed("one")},
    };
    for (const auto& [key, stored] : entries) {
        // One entry is damaged per restart, so each start has a single fault to set aside. The
        // text goes in through `Preferences` because it is already in its stored form.
        Preferences::Get().Set(key, stored);
        Restart();
        EXPECT_FALSE(LocalStorageUtils::HasKey(key)) << key;
        EXPECT_THAT(logLines, Contains(HasSubstr('"' + key + '"')));
        // Gold coin has no entry in the list above, so its 25 must survive every round, whereas
        // the gem's entry is itself dropped along the way.
        EXPECT_EQ(PlayerModel::PlayerGoldCoin().Value(), 25);
    }
}

TEST_F(SaveTest, ABaseSpeedThatStallsTheGameOrAQuestRecordUnderAnotherIdIsSetAside) {
    const auto keys = [] {
        std::set<std::string> all;
        for (const auto& [key, stored] : Preferences::Get().All()) all.insert(key);
        return all;
    };
    // Returns the speed after one frame and the progress of quest 5, the two values that the
    // damaged entries below try to influence.
    const auto play = [this] {
        Spawn(R"({"components": {"TimeController": {}}})");
        Frames();
        SODefeatEnemyQuest quest;
        quest.questId = 5;
        return std::pair{TimeController::GameSpeed(), quest.CurrentProgress()};
    };
    FillSave();
    // The clock and one round of play run before the loop, so that keys they write are already
    // there when the first `before` is taken.
    TimeUtils::GameTime();
    play();

    const auto sealed = EncryptUtils::Encrypt;
    // The speeds are zero, negative, not finite or not a number at all. The quest records sit
    // under id 5 but name no id, id 3 or id 0, and their progress of 2 must not show up in play.
    const std::pair<std::string, std::string> entries[] = {
        {"e_s_up", sealed("0")},
        {"e_s_up", sealed("-1")},
        {"e_s_up", sealed("-0")},
        {"e_s_up", sealed("NaN")},
        {"e_s_up", sealed("abc")},
        {"e_s_up", sealed("inf")},
        {"pqp_5", sealed(R"({"currentProgress":2,"isWeeklyQuest":false,"isCompleted":false,"isCollected":false})")},
        {"pqp_5", sealed(R"({"questId":3,"currentProgress":2,"isWeeklyQuest":false,"isCompleted":false})")},
        {"pqp_5", sealed(R"({"questId":0,"currentProgress":2})")},
    };
    for (const auto& [key, stored] : entries) {
        Preferences::Get().Set(key, stored);
        std::set<std::string> before = keys();
        // Emptied so that `ElementsAre` can demand exactly one line from this restart, the one
        // that names the damaged key.
        logLines.clear();
        Restart();
        EXPECT_EQ(play(), std::pair(1.1f, 0)) << key;
        EXPECT_THAT(logLines, ElementsAre(HasSubstr('"' + key + '"'))) << key;
        std::set<std::string> after = keys();
        // The damaged key may be gone or written afresh by now, so it is left out on both sides;
        // the names of all other keys must match.
        before.erase(key);
        after.erase(key);
        EXPECT_EQ(after, before) << key;
        // The prefix `{"questId":5,` is 13 characters long. Whichever entry was damaged, the quest
        // record now stored carries the id of its own key.
        EXPECT_EQ(LocalStorageUtils::GetString("pqp_5").substr(0, 13), R"({"questId":5,)");
    }

    // The speeds that the game can run at are kept.
    for (const char* speed : {"0.5", "1.1", "2"}) {
        Preferences::Get().Set("e_s_up", sealed(speed));
        Restart();
        EXPECT_EQ(play().first, NumberText::ParseFloat(speed)) << speed;
    }
}

TEST_F(SaveTest, ValuesThatDecryptButBreakTheirRulesNeverPassForAWrongKey) {
    // A young save of a few entries, most of them damaged by hand: the key still opens every one.
    Preferences::Get().DeleteAll();
    const auto sealed = EncryptUtils::Encrypt;
    // All three entries decrypt, but two break their rules: a speed of 0, and a record for quest 7
    // under the key of quest 2. Those two go and the start succeeds.
    Preferences::Get().Set("mk", sealed("0"));
    Preferences::Get().Set("e_s_up", sealed("0"));
    Preferences::Get().Set("pqp_2", sealed(R"({"questId":7})"));
    Restart();
    EXPECT_FALSE(LocalStorageUtils::HasKey("e_s_up") || LocalStorageUtils::HasKey("pqp_2"));
    EXPECT_FALSE(GameSettingsModel::Instance().IsMusicOn.Value());

    // Half of it sealed under another key is a wrong key, whatever the rest holds.
    Preferences::Get().Set("e_s_up", sealed("-1"));
    // Of the four entries set by hand, `mk` and `e_s_up` still open and these two do not. In a
    // well-filled save a single unreadable entry is merely dropped, but here the whole start is
    // refused.
    Preferences::Get().Set("sk", "not Base64");
    Preferences::Get().Set("dv", "AAAAAAAAAAAAAAAAAAAAAA==");
    ExpectRefusedAndUntouched();
}

TEST_F(SaveTest, ARecordThatLacksMembersIsKeptWithTheirDefaults) {
    FillSave();
    for (const auto& [key, text] : {
             // Only the first element names `std::pair`, which is enough for the list's type to be
             // deduced. The stored text must come back unchanged, so defaults are filled in on
             // reading and not written into the record.
             std::pair{"notify_pending", R"({"Items":[{"id":1,"text":"Come back"}]})"},
             {"notifyId", R"({"Items":[{"notifyId":2}]})"},
             {"PlayerProgressData", "{}"},
         }) {
        LocalStorageUtils::SetString(key, text);
        Restart();
        EXPECT_EQ(LocalStorageUtils::GetString(key), text) << key;
    }
}

TEST_F(SaveTest, AMissionPastItsMapsLastIsHeldAtTheLast) {
    LocalStorageUtils::SetString("PlayerProgressData", R"({"CurrentLevel":1,"CurrentMission":99})");
    LocalStorageUtils::SetBoolean("Tut_HeroUpgrade", true);
    Launch();
    ASSERT_TRUE(WaitUntil([] { return Scenes::Get().Find("MainScene") != nullptr; }));
    Wait(1);
    EXPECT_EQ(PlayerModel::ProgressData().CurrentLevel, 1);
    // Mission 99 is lowered to the figure that the campaign gives for level 1, and the level
    // itself stays as saved.
    EXPECT_EQ(PlayerModel::ProgressData().CurrentMission, SOCampaign::Instance()->GetPerLoopThemeEnemy(1));
    EXPECT_THAT(logLines, testing::Not(Contains(HasSubstr("range"))));
}

TEST_F(SaveTest, AWrongOrMissingKeyStopsTheGameAndChangesNothing) {
    FillSave();
    for (const char* key : {"AAAAAAAAAAAAAAAAAAAAAA==", "too short"}) {
        saveKey = key;
        ExpectRefusedAndUntouched();
    }
    // Without an override the key comes from `save.key` in the home folder. Its text is read
    // before the file is removed, since it is needed again below.
    saveKey.reset();
    const std::string key = *Files::Read(device.home + "/save.key");
    std::filesystem::remove(device.home + "/save.key");
    // With entries present and no key file the start must fail, and the equal snapshots also show
    // that no new key file was put in its place.
    ExpectRefusedAndUntouched();

    // The same key handed over directly opens the save, so none of the refused starts cost any
    // data.
    saveKey = key;
    Restart();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 25);
}

TEST_F(SaveTest, ASpeedUpRunsOnRealTimeAndGoesOnAfterARestart) {
    const auto speedOnceStarted = [this] {
        Restart();
        Spawn(R"({"components": {"TimeController": {"timeSpeedUp": 5}}})");
        // The speed is still 1 before the controller's first frame; the saved base and any
        // remaining speed-up take effect during that frame.
        EXPECT_EQ(TimeController::GameSpeed(), 1);
        Frames();
        return TimeController::GameSpeed();
    };
    EXPECT_EQ(speedOnceStarted(), 1.1f);
    TimeController::GameSpeedUp();
    // Two frames of 1.01 seconds take the counter from 5 to 3. Counted in game time at double
    // speed, over four seconds would have gone.
    runtime->Frame(1.01);
    runtime->Frame(1.01);
    EXPECT_EQ(LocalStorageUtils::GetString("TimeSpeedUp"), R"({"timeCounter":3,"isX2Speed":true})");

    EXPECT_EQ(speedOnceStarted(), 2);
    // 2.9 seconds stay short of the 3 that were saved; another 0.3 makes 3.2 and ends the
    // speed-up.
    Wait(2.9f);
    EXPECT_EQ(TimeController::GameSpeed(), 2);
    Wait(0.3f);
    EXPECT_EQ(TimeController::GameSpeed(), 1.1f);
    EXPECT_EQ(LocalStorageUtils::GetString("TimeSpeedUp"), R"({"timeCounter":0,"isX2Speed":true})");
    // `isX2Speed` is still true in the record, but with a counter of 0 it has no effect on the
    // next start.
    EXPECT_EQ(speedOnceStarted(), 1.1f);

    // With `isX2Speed` false the raised speed depends on the base: 1.7 over the default 1.1, and 2
    // once the base is set to 1.8, with no frame needed in between.
    LocalStorageUtils::SetString("TimeSpeedUp", R"({"timeCounter":300.0,"isX2Speed":false})");
    EXPECT_EQ(speedOnceStarted(), 1.7f);
    GameSettingsModel::Instance().GameUnlockSpeedUp.SetValue(1.8f);
    EXPECT_EQ(TimeController::GameSpeed(), 2);
    // This drops to the base speed but leaves the 300 seconds on the counter. `StopSpeedUpTimer`
    // ends the speed-up for good, so the next start runs at the base.
    TimeController::Instance().StopSpeedUp();
    EXPECT_EQ(TimeController::GameSpeed(), 1.8f);
    EXPECT_EQ(TimeController::Instance().TimeSpeedUpCounter(), 300);
    TimeController::Instance().StopSpeedUpTimer();
    EXPECT_EQ(speedOnceStarted(), 1.8f);

    // The button toggles between double and the default speed, whatever the saved base.
    std::vector<float> toggled;
    // The second press gives 1.1 and not 1.8, although 1.8 is the base in the save.
    for (int press = 0; press < 3; ++press) {
        TimeController::Instance().OnX2SpeedBtn();
        toggled.push_back(TimeController::GameSpeed());
    }
    EXPECT_THAT(toggled, ElementsAre(2, 1.1f, 2));

    const std::string saved = LocalStorageUtils::GetString("TimeSpeedUp");
    // Two seconds later the counter still stands at the component's 5 and the record is unchanged,
    // so this speed-up neither runs down nor saves itself in that time.
    TimeController::IncreaseX2GameSpeed();
    Wait(2);
    EXPECT_EQ(TimeController::GameSpeed(), 2);
    EXPECT_EQ(TimeController::Instance().TimeSpeedUpCounter(), 5);
    EXPECT_EQ(LocalStorageUtils::GetString("TimeSpeedUp"), saved);
}

}  // namespace

}  // namespace tuskwatch
