#include "lab/Trial.h"

#include <gmock/gmock.h>

#include "core/storage/LocalStorageUtils.h"
#include "lab/Session.h"

namespace tuskwatch {
namespace {

/// At the second mission, past the tutorials.
void PastTheTutorials(Session& session) {
    LocalStorageUtils::SetString("PlayerProgressData", R"({"CurrentLevel":0,"CurrentMission":1})");
    LocalStorageUtils::SetString("Tut_HeroUpgrade", "1");
    session.Restart();
}

TEST(TrialTest, BuysTheBoardAndTheAddedTokenOnCellsOfTheirOwn) {
    Session session({.device = {.seed = 1}});
    PastTheTutorials(session);
    // The first shop offers two warriors: one for the board, and the added one beside it rather than merged into it.
    const Value line = PlayTrial(session, {.board = {"Warrior"}, .added = "Warrior"});
    session.Finish();
    ASSERT_TRUE(line.Find("added_wave")->IsNumber());
    EXPECT_EQ(line.Find("added_wave")->AsInt(), 1);
    EXPECT_GE(line.Find("waves")->AsInt(), 1);
    EXPECT_LE(line.Find("waves")->AsInt(), 4);
    EXPECT_GT(line.Find("kills")->AsInt(), 0);
    const double castle = line.Find("castle")->AsNumber();
    if (line.Find("won")->AsBool()) {
        EXPECT_GT(castle, 0);
    } else {
        EXPECT_EQ(castle, 0);
    }
}

TEST(TrialTest, RefusesATokenThatTheShopDoesNotSell) {
    Session session({.device = {.seed = 1}});
    PastTheTutorials(session);
    EXPECT_THAT([&] { PlayTrial(session, {.board = {"Warrior"}, .added = "Trebuchet"}); },
                testing::ThrowsMessage<LabFailure>(testing::HasSubstr("sells no \"Trebuchet\"")));
}

}  // namespace
}  // namespace tuskwatch
