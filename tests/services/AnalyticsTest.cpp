/*
 * Checks that analytics reports go to the runtime's log by default, and to the new sink once
 * SetSink has been given one.
 */
#include <gmock/gmock.h>

#include "services/analytics/Analytics.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

namespace {

using AnalyticsTest = RuntimeTest;
using testing::HasSubstr;

TEST_F(AnalyticsTest, ReportsGoToTheLocalLogUnlessAnotherSinkIsSet) {
    Analytics::Sink().LevelStarted(7);
    Analytics::Sink().LevelCompleted();
    Analytics::Sink().LevelFailed("Lose");
    EXPECT_THAT(logLines, testing::ElementsAre(HasSubstr("level 7 started"), HasSubstr("level completed"),
                                               HasSubstr("level failed (Lose)")));

    class Counter : public IAnalyticsSink {
    public:
        explicit Counter(int& reports) : _reports(reports) {}
        void LevelStarted(int) override { ++_reports; }
        void LevelCompleted() override { ++_reports; }
        void LevelFailed(std::string_view) override { ++_reports; }

    private:
        int& _reports;
    };
    // The sink is handed over to SetSink, so the count lives out here, where the test can still
    // read it.
    int reports = 0;
    Analytics::SetSink(std::make_unique<Counter>(reports));
    Analytics::Sink().LevelStarted(1);
    EXPECT_EQ(reports, 1);
    // Still the three lines from the default sink: the report counted above added none, so the new
    // sink replaces the old one.
    EXPECT_EQ(logLines.size(), 3);
}

}  // namespace

}  // namespace tuskwatch
