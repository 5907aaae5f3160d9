/*
 * Drives NotifyUtils through skipped time and restarts, reading what it delivers from the log, and
 * checks that the remote offers follow their store. A restart drops the runtime but keeps the
 * save, so the tests can tell what is remembered from one run to the next. Moving device.startTime
 * before a restart stands for time spent with the game closed.
 */
#include <gmock/gmock.h>

#include "core/storage/LocalStorageUtils.h"
#include "engine/flow/Time.h"
#include "services/config/RemoteConfig.h"
#include "services/notifications/NotifyUtils.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;

constexpr NotifyChannelType kQuests{0};
constexpr NotifyChannelType kRaid{1};

class Notifications : public GameTest {
protected:
    // The instance goes with its runtime, so a test calls this again after each Restart.
    NotifyUtils& Notifier(bool waitsADay = false) {
        NotifyUtils& notifier = *Spawn(R"({"components": {"NotifyUtils": {"channels": [
            {"channelId": "quests", "type": 0, "title": "Quests", "description": "New", "hoursRecall": 2},
            {"channelId": "1", "type": 1, "title": "Raid", "description": "Soon", "hoursRecall": 1}]}}})")
                                     .GetComponent<NotifyUtils>();
        notifier.isWaitADayToNotify = waitsADay;
        return notifier;
    }

    // Returns every line logged during the skip, not notifications alone, so an empty result means
    // that nothing at all was logged.
    std::vector<std::string> DeliveredWithin(std::chrono::seconds time) {
        logLines.clear();
        Time::SkipRealTime(time.count());
        Frames(2);
        return logLines;
    }
};

TEST_F(Notifications, AKindReplacesItsEarlierOneEvenFromTheLastRun) {
    Notifier().OnAfterFeatureWantToCallNotify(kQuests);
    Restart();
    NotifyUtils& notifier = Notifier();
    // The spawned channels have no type 5, and nothing is delivered for it.
    for (const auto kind : {kRaid, kQuests, kRaid, NotifyChannelType{5}}) notifier.OnAfterFeatureWantToCallNotify(kind);
    EXPECT_THAT(DeliveredWithin(std::chrono::minutes(59)), ElementsAre());
    // The first skip stops a minute short of the raid's hour. This one ends at 2 h 59 min, past
    // both the raid's one hour and the quests' two.
    EXPECT_THAT(DeliveredWithin(std::chrono::hours(2)),
                ElementsAre("Notification: Raid: Soon", "Notification: Quests: New"));

    notifier.CheckAndClearNotify(kRaid);
    // The 3 fits a count that runs on over the restart: quests 1, then raid 2, quests 3, raid 4.
    EXPECT_EQ(LocalStorageUtils::GetString("notifyId"), R"({"Items":[{"channelId":"quests","notifyId":3}]})");
}

TEST_F(Notifications, OneThatFellDueWhileTheGameWasClosedIsLoggedAtTheNextStart) {
    Notifier().OnAfterFeatureWantToCallNotify(kQuests);
    device.startTime += std::chrono::hours(3);
    Restart();
    Notifier();
    EXPECT_THAT(DeliveredWithin(std::chrono::seconds(0)), ElementsAre("Notification: Quests: New"));
    Restart();
    Notifier();
    EXPECT_THAT(DeliveredWithin(std::chrono::hours(30)), ElementsAre()) << "once only";
}

TEST_F(Notifications, TheQuietDayCountsFromTheVeryFirstStart) {
    Notifier(true);
    // One second short of a day: the quests' call still falls in the quiet day and is dropped,
    // while the raid's, a second later, is accepted.
    device.startTime += std::chrono::seconds(86399);
    Restart();
    NotifyUtils& notifier = Notifier(true);
    notifier.OnAfterFeatureWantToCallNotify(kQuests);
    Time::SkipRealTime(1);
    notifier.OnAfterFeatureWantToCallNotify(kRaid);
    EXPECT_THAT(DeliveredWithin(std::chrono::hours(3)), ElementsAre("Notification: Raid: Soon"));
}

using RemoteConfig = RuntimeTest;

TEST_F(RemoteConfig, TheOffersBeginEmptyAndFollowTheStore) {
    std::vector<std::string> seen{QMX::QirnOffers().Value()};
    QMX::QirnOffers().OnChange().AddListener([&](const std::string& offers) { seen.push_back(offers); });
    // The value is set through the store by its key, not through QirnOffers, which shows that the
    // two are linked.
    QMX::Store()->GetString("QIRN_OFFERS", "").SetValue("[1]");
    EXPECT_THAT(seen, ElementsAre("[]", "[1]"));
}

}  // namespace
}  // namespace tuskwatch
