/*
 * Runs the startup scene through good and bad loads and reads its progress from the status text.
 * The fixture supplies an empty main scene, so reaching it depends on the loading alone. The tests
 * check the timing and wording of a normal load, a download that fails on one key, loads that must
 * stop with a message, and scene files that the content check must reject. Content is changed
 * through the file map laid over the shipped content, and the point at which it changes decides
 * which step of the load fails.
 */
#include "screens/startup/LoadingScene.h"

#include <gmock/gmock.h>

#include "data/campaign/SOCampaign.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Pack.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/flow/Time.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace tuskwatch {

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LoadingSceneTest : public GameTest {
protected:
    LoadingSceneTest() { content->files["scenes/MainScene"] = R"({"children": {}})"; }

    static LoadingScene* Loading() { return Scenes::FindFirst<LoadingScene>(); }
    // Needs a loading scene to be present, since the result of Loading() is used unchecked.
    static std::string Status() { return Loading()->txtLoadStatus->GetText(); }
};

TEST_F(LoadingSceneTest, ReachesTheMainSceneAfterTheFixedPhaseWithTheDataReady) {
    Launch();
    Wait(0.2f);
    EXPECT_THAT(Status(), ::testing::MatchesRegex("Loading\\.\\.\\. [0-9]+\\.[0-9]%"));
    EXPECT_TRUE(LoadingScene::IsFirstLoading());
    ASSERT_TRUE(WaitUntil([] { return Scenes::Get().Find("MainScene") != nullptr; }));
    // The arrival is bounded on both sides, 1.39 to 1.51, so a load that skips the fixed phase
    // fails as surely as a slow one.
    EXPECT_NEAR(Time::Now(), 1.45, 0.06);
    EXPECT_TRUE(SOCampaign::Instance());
    EXPECT_FALSE(Loading());
    Restart();
    // Once the main scene has been reached, the flag stays down across a restart.
    EXPECT_FALSE(LoadingScene::IsFirstLoading());
}

TEST_F(LoadingSceneTest, ShowsSizes) {
    Launch();
    Loading()->SetProgress(1.2f / 3.5f, 1'200'000, 3'500'000);
    // 1.2 / 3.5 is 0.34286, hence 34.29%. The sizes are divided by 1024 twice: 1,200,000 gives
    // 1.14 and 3,500,000 gives 3.34.
    EXPECT_EQ(Status(), "Downloading... 34.29% - 1.14Mb / 3.34Mb");
    // The unit changes at 1,000,000 bytes although the divisors are powers of 1024: 999,999 / 1024
    // is 976.56, while one byte more is shown as 0.95 of the larger unit.
    EXPECT_EQ(LoadingScene::BToMb(999'999), "976.56Kb");
    EXPECT_EQ(LoadingScene::BToMb(1'000'000), "0.95Mb");
}

TEST_F(LoadingSceneTest, AKeyThatFailsToDownloadIsPassedOver) {
    LoopbackServer server;
    const std::string bytes(1024, 'x');
    std::vector entries{PackEntry::Of("bad", "", bytes), PackEntry::Of("good", "", bytes)};
    entries[0].url = server.Serve("/bad", LoopbackServer::Answer("", 404));
    entries[1].url = server.Serve("/good", LoopbackServer::Answer(bytes));
    Restart();
    Assets::Get() = Assets(std::make_shared<Pack>("", device.home, entries));
    Scenes::Get().Load("Startup");
    // Set after the scene is loaded, to replace the keys that its own file lists.
    Loading()->preloadingKeys = {"bad", "good"};

    bool sawBothSizes = false;
    ASSERT_TRUE(LoopbackServer::Await([] { return !Loading(); },
                                      [&] {
                                          // The status is read before the frames run, because they
                                          // may end the loading scene that Status() needs. The
                                          // total is 2 x 1024 bytes, so the failing key counts
                                          // towards it too.
                                          sawBothSizes |= Status().ends_with(" / 2.00Kb");
                                          Frames();
                                      }));
    EXPECT_TRUE(sawBothSizes);
    // One request per key: the 404 is not tried again.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(LoadingSceneTest, StaysAndSaysWhatCouldNotBeLoaded) {
    const auto expectStuckOn = [this](const std::string& what) {
        Wait(3);
        EXPECT_EQ(Status(), "Could not load " + what);
        EXPECT_TRUE(LoadingScene::IsFirstLoading());
        // Exactly one error may be logged, and it has to name the same thing as the status.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(what)));
    };
    for (const auto& [key, what] : {std::pair{"scenes/MainScene", "the scene MainScene"},
                                    {"data/heroes/Melee", "the game data (SOPlayerData)"},
                                    {"data/Singleton/AddressableDataHolder", "the game data"}}) {
        // The loop does not take out what an earlier pass spoiled, so a later case has to be one
        // that is reported ahead of those before it.
        content->files[key] = "spoiled";
        Launch();
        expectStuckOn(what);
    }

    Restart();
    Scenes::Get().Load("Startup");
    // Emptied only after the startup scene has been loaded, since that scene is itself read from
    // the content. Both the overlay and the content behind it have to go.
    content->files.clear();
    content->behind = nullptr;
    expectStuckOn("the content catalogue");
}

TEST_F(LoadingSceneTest, ASceneThatCouldNotStartTheGameFailsThePack) {
    const std::string shipped = content->behind->Read("scenes/Startup");
    for (const auto& [from, to, field] :
         {std::tuple{R"("preloadingKeys": ["data", )", R"("preloadingKeys": ["data", "sounds", )", "preloadingKeys[1]"},
          {R"("imProgress": "imProgress",)", R"("imProgress": "imProgress", "percentFakeLoad": 1.5,)",
           "percentFakeLoad"},
          {R"("imProgress": "imProgress",)", R"("imProgress": "imProgress", "sceneGame": "Main",)", "sceneGame"}}) {
        std::string scene = shipped;
        // If the shipped scene no longer holds this text, the case stops here instead of testing
        // an unchanged scene.
        ASSERT_NE(scene.find(from), std::string::npos) << from;
        content->files["scenes/Startup"] = scene.replace(scene.find(from), std::string_view(from).size(), to);
        Restart();
        EXPECT_THAT(Content::Get().CheckAll(), Contains(AllOf(HasSubstr("scenes/Startup"), HasSubstr(field))));
    }
}

}  // namespace

}  // namespace tuskwatch
