/*
 * Runs daily and weekly quests through repeated starts of the game on chosen dates and checks what
 * is kept, reset and paid. The fixture writes three quest files and a small scene, registers the
 * class those files name, and StartOn then launches at a given date. Progress made in one start
 * reaches the next only through what was saved. The quest accessors look up the shared quest data
 * at each call, so they can be used again after every start.
 */
#include <gmock/gmock.h>

#include "data/model/PlayerModel.h"
#include "data/quest/SODailyQuestData.h"
#include "engine/scene/Types.h"
#include "support/GameTest.h"

namespace tuskwatch {

// Its handlers listen to nothing, so progress comes only from the calls that a test makes.
class PlainQuest : public SOBaseDailyQuest {
public:
    void RegisterHandler() override {}
    void UnRegisterHandler() override {}
    std::string QuestDescription() const override { return "Count"; }
};

namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

class QuestTest : public GameTest {
protected:
    QuestTest() {
        const char* kinds[] = {R"("isWeeklyQuest": false)", R"("questType": "AdsQuest")", R"("isWeeklyQuest": true)"};
        for (int id = 0; id < 3; ++id) {
            // The id serves as file name and questId alike. Doubled braces are literal ones, and
            // the last placeholder takes a whole JSON member from kinds.
            content->files[fmt::format("data/q{}", id)] = fmt::format(
                R"({{"class": "PlainQuest", "questId": {}, "valueToComplete": 3, "playerCurrency": "Gem", "rewardCount": 5, {}}})",
                id, kinds[id]);
        }
        content->files["data/Quests"] =
            R"({"class": "SODailyQuestData", "dailyQuests": ["data/q0", "data/q1"], "weeklyQuests": ["data/q2"]})";
        content->files["scenes/MainScene"] = R"({"children": {"Ads": {"components": {"AdsManager": {}}}}})";
    }

    void Prepare() override {
        GameTest::Prepare();
        // The quest files ask for this class by name, so the registry must know it by the time
        // they are loaded.
        Types::Get().Add<PlainQuest>();
    }

    void StartOn(year_month_day date) {
        // Noon keeps the two seconds of waiting far from a change of date.
        device.startTime = sys_days{date} + 12h;
        Launch();
        Wait(2);
    }

    static SOBaseDailyQuest& Daily() { return *SODailyQuestData::Instance()->dailyQuests[0]; }
    static SOBaseDailyQuest& Video() { return *SODailyQuestData::Instance()->dailyQuests[1]; }
    static SOBaseDailyQuest& Weekly() { return *SODailyQuestData::Instance()->weeklyQuests[0]; }
};

TEST_F(QuestTest, ProgressLastsItsPeriodEvenIfTheFirstStartOfTheNextNeverLooksAtIt) {
    // Each row holds the date and the daily and weekly progress expected before the round adds one
    // to both. Weekly progress reaches 2 on Friday although the year has changed, and is gone on
    // Sunday, when a new week begins.
    const std::tuple<year_month_day, int, int> starts[] = {
        {2026y / 12 / 31, 0, 0},  // Thursday
        {2026y / 12 / 31, 1, 1},
        {2027y / 1 / 1, 0, 2},
        {2027y / 1 / 3, 0, 0},  // Sunday
    };
    int before = 0;
    for (const auto& [date, daily, weekly] : starts) {
        // The first of the two starts reads no progress, so the reset must be saved without anyone
        // asking for it.
        StartOn(date);
        StartOn(date);
        EXPECT_EQ(Daily().CurrentProgress(), daily);
        EXPECT_EQ(Weekly().CurrentProgress(), weekly);
        // Nothing else that is saved knows of days and weeks.
        EXPECT_EQ(PlayerModel::PlayerDiamondCoin().Value(), 1.5f * static_cast<float>(before));
        EXPECT_EQ(PlayerModel::ProgressData().CurrentMission, before);
        Daily().AddProgress(1);
        Weekly().AddProgress(1);
        PlayerModel::PlayerDiamondCoin().SetValue(PlayerModel::PlayerDiamondCoin().Value() + 1.5f);
        PlayerModel::ProgressData().MissionUp(0);
        ++before;
    }
}

TEST_F(QuestTest, ProgressOfTheVeryFirstStartIsKeptAndARewardIsPaidOnce) {
    StartOn(2027y / 1 / 4);
    Daily().AddProgress(4);
    // The quest is complete at 3. The 4 added in one step is kept whole, while this further 1 is
    // ignored.
    Daily().AddProgress(1);
    EXPECT_EQ(LocalStorageUtils::GetString("pqp_0"),
              R"({"questId":0,"currentProgress":4,"isWeeklyQuest":false,"isCompleted":true,"isCollected":false})");
    // Four claims over two starts pay 5 gems in total, so the claim itself must be saved.
    for (int start = 0; start < 2; ++start) {
        StartOn(2027y / 1 / 4);
        Daily().Claim();
        Daily().Claim();
        EXPECT_EQ(PlayerModel::PlayerGem().Value(), 5);
    }
    EXPECT_THAT(SODailyQuestData::Instance()->GetSortedDailyQuests(), ElementsAre(&Video(), &Daily()));

    // A claim short of the count pays nothing, but it is a claim.
    Weekly().AddProgress(2);
    Weekly().Claim();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 5);
    EXPECT_EQ(Weekly().CurrentStatusQuest(), StatusQuest::Claimed);
    StartOn(2027y / 1 / 5);
    EXPECT_EQ(Daily().CurrentStatusQuest(), StatusQuest::Doing);
}

TEST_F(QuestTest, MakingAQuestDoneOrResettingItIsNotSaved) {
    StartOn(2027y / 1 / 4);
    std::vector<int> completed;
    SOBaseDailyQuest::OnQuestComplete().AddListener(
        [&](SOBaseDailyQuest& quest) { completed.push_back(quest.questId); });
    Weekly().MakeDoneQuest();
    EXPECT_EQ(Weekly().CurrentStatusQuest(), StatusQuest::CanClaim);
    Daily().AddProgress(3);
    Daily().Claim();
    Daily().ResetQuest();
    EXPECT_EQ(Daily().CurrentStatusQuest(), StatusQuest::Doing);
    // Each quest reports completion once, in the order 2, 0; claiming and resetting report
    // nothing.
    EXPECT_THAT(completed, ElementsAre(2, 0));

    StartOn(2027y / 1 / 4);
    EXPECT_EQ(Weekly().CurrentProgress(), 0);
    // The reset lived in memory only, so the new start brings back the saved claim.
    EXPECT_EQ(Daily().CurrentStatusQuest(), StatusQuest::Claimed);
}

TEST_F(QuestTest, AnAdsQuestPaysOnlyForAVideo) {
    StartOn(2027y / 1 / 4);
    Video().AddProgress(3);
    Video().Claim();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0);
    // A finished but unclaimed quest is sorted ahead of one still in progress.
    EXPECT_THAT(SODailyQuestData::Instance()->GetSortedDailyQuests(), ElementsAre(&Video(), &Daily()));

    device.platform = PlatformKind::MacEditor;  // Where a video counts as watched.
    StartOn(2027y / 1 / 4);
    // No progress is added here: the 3 saved before the restart still count, and only the video
    // was lacking.
    Video().Claim();
    EXPECT_EQ(PlayerModel::PlayerGem().Value(), 5);
}

}  // namespace

}  // namespace tuskwatch
