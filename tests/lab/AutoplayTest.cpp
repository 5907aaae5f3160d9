/*
 * Plays whole battles through the lab's automatic player and checks the report that it writes, one
 * JSON line for each battle. Each run has a session of its own with the same seed, so the kind of
 * player and the number of battles are what differ between runs. The session is finished before
 * its text is parsed, and the tests then read the parsed lines by key.
 */
#include "lab/Autoplay.h"

#include <sstream>

#include <gmock/gmock.h>

#include "lab/Session.h"

namespace tuskwatch {
namespace {

std::vector<Value> Play(PlayerKind kind, int battles) {
    Session session({.device = {.seed = 1}});
    std::ostringstream output;
    Autoplay(session, battles, kind, output);
    session.Finish();
    std::vector<Value> lines;
    std::istringstream text(output.str());
    for (std::string line; std::getline(text, line);) lines.push_back(Value::Parse(line));
    return lines;
}

TEST(AutoplayTest, WritesALineForEachBattleAndSpendsDiamondsOnlyAsTheGoodPlayer) {
    struct Case {
        PlayerKind kind;
        bool spendsDiamonds;
    };
    for (const auto& [kind, spendsDiamonds] : {Case{PlayerKind::Good, true}, Case{PlayerKind::NoUpgrades, false}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::vector<Value> lines = Play(kind, 3);
        // Fatal, since the lines are read by position below.
        ASSERT_EQ(lines.size(), 3u);
        for (const Value& line : lines) {
            for (const char* number : {"map", "mission", "seconds", "peak_characters", "diamonds"}) {
                // Find gives null for a key that is absent, so this has to stop the test before
                // the pointer is used.
                ASSERT_NE(line.Find(number), nullptr) << number;
                EXPECT_TRUE(line.Find(number)->IsNumber()) << number;
            }
            ASSERT_NE(line.Find("won"), nullptr);
            EXPECT_TRUE(line.Find("won")->IsBool());
            EXPECT_GT(line.Find("seconds")->AsNumber(), 10);
            EXPECT_GT(line.Find("peak_characters")->AsNumber(), 0);
        }
        // Whatever the tuning, the first mission is there to be won.
        EXPECT_TRUE(lines.front().Find("won")->AsBool());
        EXPECT_EQ(lines.front().Find("mission")->AsInt(), 0);
        EXPECT_EQ(lines[1].Find("mission")->AsInt(), 1);
        // Of the three counts only the last line's is compared: above 0 for the good player,
        // exactly 0 for the one without upgrades.
        EXPECT_EQ(lines.back().Find("diamond_purchases")->AsInt() > 0, spendsDiamonds);
    }
}

TEST(AutoplayTest, TheIdlePlayerStartsTheWavesAndBuysNothing) {
    const std::vector<Value> lines = Play(PlayerKind::Idle, 2);
    ASSERT_EQ(lines.size(), 2u);
    // With nothing bought no soldier walks out, and the enemies take the castle.
    EXPECT_FALSE(lines[1].Find("won")->AsBool());
    EXPECT_EQ(lines[1].Find("diamond_purchases")->AsInt(), 0);
}

}  // namespace
}  // namespace tuskwatch
