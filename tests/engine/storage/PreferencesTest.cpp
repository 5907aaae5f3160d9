/*
 * Checks when preferences reach the database file and what survives a restart, a killed run, a
 * full disk or a file that is no database. Writes are held in memory until a frame ends, the
 * application pauses or the runtime restarts, so the tests read values through Preferences and the
 * saved state through copies or snapshots of the home folder.
 */
#include "engine/storage/Preferences.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/StartupError.h"
#include "engine/flow/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/Folders.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

/// While it lives, no file can grow.
class FullDisk {
public:
    // Lowers just the soft limit and keeps the hard one, because a process without privileges
    // could not raise that again. At a limit of 0, writing to a file fails with an error.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Puts the limit back before the handler, so that no write can raise a deadly SIGXFSZ in
    // between.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _limit{};
    // Runs before the constructor's body, so the signal is already ignored when the limit drops;
    // by default it would kill the process.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public RuntimeTest {
protected:
    /// The table as a run that was killed now would leave it.
    std::vector<std::string> OnDisk(const std::string& table = "prefs") {
        // Opening the database may itself change its files, such as by taking in the write-ahead
        // log, so a copy is opened and the live folder stays as it was.
        const TemporaryFolder copy;
        std::filesystem::copy(device.home, copy.Path());
        std::vector<std::string> rows;
        Database(copy.Path() + "/save.db", Database::Mode::Write)
            .Run(("SELECT key, value FROM " + table + " ORDER BY key").c_str(), {},
                 [&](Database::Row row) { rows.push_back(row[0] + "=" + row[1]); });
        return rows;
    }
};

TEST_F(PreferencesTest, AFramesWritesAreSavedTogetherAtItsEnd) {
    Preferences& preferences = Preferences::Get();
    preferences.Set("gold", "10");
    preferences.Set("offer", "");
    Frames();
    preferences.Set("gold", "4");
    preferences.Set("level", "2");
    preferences.DeleteKey("offer");
    // The second frame has not ended yet, so its two writes and its deletion are still in memory
    // alone.
    EXPECT_THAT(OnDisk(), ElementsAre("gold=10", "offer="));
    Frames();
    EXPECT_THAT(OnDisk(), ElementsAre("gold=4", "level=2"));

    preferences.Set("level", "3");
    // No frame ends after the last write, so the restart itself has to save it.
    Restart();
    EXPECT_THAT(Preferences::Get().All(), ElementsAre(Pair("gold", "4"), Pair("level", "3")));
}

TEST_F(PreferencesTest, AnEntrySetAsideIsKeptButReadsAsMissing) {
    Preferences::Get().Set("gold", "garbled");
    Restart();
    Preferences::Get().SetAside("gold");
    Restart();
    EXPECT_FALSE(Preferences::Get().HasKey("gold"));
    EXPECT_THAT(OnDisk("damaged"), ElementsAre("gold=garbled"));
}

TEST_F(PreferencesTest, ReadingTouchesNoFileEvenAfterAKilledRun) {
    Preferences::Get();
    Restart();
    EXPECT_THAT(Snapshot(device.home), IsEmpty());

    Preferences::Get().Set("gold", "10");
    Frames();
    const TemporaryFolder killed;
    // Copied while the runtime still has the database open, so the log is not yet merged into it,
    // as after a kill.
    std::filesystem::copy(device.home, killed.Path());
    ASSERT_TRUE(Snapshot(killed.Path()).contains("save.db-wal"));
    Restart();

    // The braces hold copies of both paths, so assigning device.home inside the loop does not
    // change what is iterated.
    for (const std::string& home : {device.home, killed.Path()}) {
        const auto before = Snapshot(home);
        device.home = home;
        Restart();
        EXPECT_EQ(Preferences::Get().Find("gold"), "10");
        // Closes the run that has just read, so that a write made on closing would show in the
        // snapshot too.
        Restart();
        EXPECT_EQ(Snapshot(home), before);
    }
}

TEST_F(PreferencesTest, AFileThatIsNoDatabaseIsRefused) {
    WriteFile(device.home + "/save.db", std::string(5000, 'x'));
    const auto before = Snapshot(device.home);
    EXPECT_THROW(Preferences::Get(), StartupError);
    Frames();
    EXPECT_EQ(Snapshot(device.home), before);
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedOnceAndTriedAgain) {
    Preferences::Get().Set("gold", "10");
    Frames();
    {
        const FullDisk full;
        Preferences::Get().Set("gold", "4");
        Preferences::Get().Set("level", "2");
        Wait(3);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed")));
    // Read after the limit is lifted, since the copy needs to write, but before another frame
    // could save.
    EXPECT_THAT(OnDisk(), ElementsAre("gold=10"));
    // Nothing is set again here: the values whose save failed are still waiting and go out
    // together.
    Wait(2);
    EXPECT_THAT(OnDisk(), ElementsAre("gold=4", "level=2"));
}

TEST_F(PreferencesTest, APauseSavesWhatItsListenersWriteAndCountsAsRealTime) {
    Application::OnPause().AddListener([](bool paused) { Preferences::Get().Set("away", paused ? "yes" : "no"); });
    Application::Get().Pause();
    // No frame has run since, so Pause must call its listeners first and save before it returns.
    EXPECT_THAT(OnDisk(), ElementsAre("away=yes"));
    Application::Get().Resume(90);
    EXPECT_EQ(Preferences::Get().Find("away"), "no");
    EXPECT_EQ(Time::RealNow(), 90);
    EXPECT_EQ(Time::Now(), 0);
}

}  // namespace
}  // namespace tuskwatch
