/*
 * Exercises the services that the rest of the game calls on: logging, events, work handed to the
 * main thread, timers, models, scenes and atlases. Several are reached through Instance and keep
 * state between calls, so each test is one sequence whose steps build on those before. Callbacks
 * write into strings, lists or counters, and the tests compare these after running frames.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/assets/AtlasLoader.h"
#include "core/assets/SceneLoader.h"
#include "core/models/ModelContainer.h"
#include "core/time/WzTimer.h"
#include "core/utils/EventManager.h"
#include "core/utils/ExecuteOnMainThread.h"
#include "core/utils/WzLogger.h"
#include "engine/platform/Application.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using UtilityServices = GameTest;

TEST_F(UtilityServices, TheLoggerPassesWhatIsSevereEnoughAndEveryException) {
    WzLogger& logger = WzLogger::Instance();
    // Lists the types that would pass, in the order of the enum, so one string shows the whole
    // filter.
    const auto passed = [&] {
        std::string names;
        for (const LogType type : ValuesOf<LogType>()) names += logger.IsCanShowLog(type) ? NameOf(type) + " " : "";
        return names;
    };
    EXPECT_EQ(passed(), "");
    logger.SetEnableLog(true);
    EXPECT_EQ(passed(), "Error Exception ");
    logger.SetLogFilter(LogType::Warning);
    // Lowering the filter lets Assert and Warning in. Exception stands last in the enum, yet
    // passes under both filters once logging is on.
    EXPECT_EQ(passed(), "Error Assert Warning Exception ");

    logLines.clear();
    logger.Log(LogType::Log, "plain");
    logger.Log(LogType::Warning, "warned");
    WzLogger::LogWarning("left out of a build without USE_LOG");
    logger.SetEnableLog(false);
    logger.Log(LogType::Warning, "silenced");
    EXPECT_THAT(logLines, ElementsAre("warned"));
}

TEST_F(UtilityServices, AnEventLosesItsLastListenerFirstAndPlainListenersShutOutTheRest) {
    constexpr EventID id{7};
    std::string calls;
    const EventManager::Listener a([&] { calls += "a"; });
    const EventManager::Listener b([&] {
        calls += "b";
        // Removes a listener while Dispatch is going through the list.
        EventManager::RemoveListener(id, a);
    });
    EventManager::AddListener(id, EventManager::ParamListener([&](const std::any& p) { calls += any_cast<char>(p); }));
    EventManager::Dispatch(id, 'p');
    // After this the plain listeners are a, b, a. The first dispatch calls all three, although b
    // removes the last a on the way. The second finds a, b and calls both, which leaves only b.
    // Had the first a been removed instead, the second would have written "ba".
    for (const auto& listener : {a, b, a}) EventManager::AddListener(id, listener);
    EventManager::Dispatch(id, 'p');
    EventManager::Dispatch(id, 'p');
    EventManager::RemoveListener(id, b);
    // Adds nothing: even with the plain listeners gone, the first one, which takes a parameter, is
    // not called again.
    EventManager::Dispatch(id, 'p');
    EXPECT_EQ(calls, "pabaab");
}

TEST_F(UtilityServices, ActionsFromManyThreadsAllRunOnTheMainOneInTheirOrder) {
    constexpr int kEach = 5000;
    Object::Create("Queue").AddComponent<ExecuteOnMainThread>();
    const auto queue = ExecuteOnMainThread::RunOnMainThread();
    const auto mainThread = std::this_thread::get_id();
    // Plain ints are enough, as only the queued actions change them and those should run on one
    // thread. The workers are declared later, so they are joined before these counters go.
    std::array<int, 4> inOrder{};
    std::atomic<size_t> finished = 0;
    std::vector<std::jthread> workers;
    for (int& next : inOrder) {
        workers.emplace_back([&] {
            // An empty action in the queue must not upset the ones after it.
            queue->Enqueue(nullptr);
            for (int i = 0; i < kEach; ++i) {
                // The count grows only if action i finds it at exactly i and runs on the main
                // thread. One action out of turn would stop it for good, short of 5000.
                queue->Enqueue([&, i] { next += i == next && std::this_thread::get_id() == mainThread; });
            }
            ++finished;
        });
    }
    while (finished < inOrder.size()) Frames();
    bool nestedRan = false;
    // The inner action is queued while the queue is running the outer one. It must neither block
    // nor be lost.
    queue->Enqueue([&] { queue->Enqueue([&] { nestedRan = true; }); });
    Frames();
    EXPECT_THAT(inOrder, testing::Each(kEach));
    EXPECT_TRUE(nestedRan);
}

TEST_F(UtilityServices, ARestartedTimerCountsOnceFromItsFullTime) {
    int steps = 0;
    int completions = 0;
    const WzTimer timer =
        WzTimer(1).AddCallbackForEveryStep([&](float) { ++steps; }).AddCompleteEvent([&] { ++completions; });
    timer.StartTimer();
    Wait(0.5f);
    // Restarted halfway, the timer must drop its first run; otherwise there would be more steps
    // and a second completion.
    timer.StartTimer();
    Wait(3);
    EXPECT_EQ(steps, 2 + 6);
    EXPECT_EQ(completions, 1);
    timer.StartTimer();
    // No frame runs between these lines: a timer that has already finished completes inside the
    // call.
    EXPECT_EQ(completions, 2);
}

TEST_F(UtilityServices, ATimerCanBeStoppedAndRestartedFromItsOwnCallbacks) {
    const WzTimer stopped(0.1f);
    // The timer stops itself from its own step, after which the completion must not come.
    stopped.AddCallbackForEveryStep([&](float) { stopped.StopTimer(); }).AddCompleteEvent([] { FAIL(); }).StartTimer();
    int rounds = 0;
    const WzTimer repeating(1.9f);
    // The callback holds a reference to the timer, which therefore has to outlive its last round.
    // Starting from the completion begins a full new round.
    repeating.AddCompleteEvent([&] { ++rounds, repeating.StartTimer(); }).StartTimer();
    const WzTimer patient = WzTimer(10, true).StartTimer();
    Wait(2.5f);
    EXPECT_EQ(rounds, 1);

    Application::Get().Pause();
    // The second round is about 0.6 of its 1.9 seconds along, so the 0.3 seconds waited below
    // could not end it without the minute away. That minute ends one round, not the thirty or so
    // that would fit into it. The patient timer, made with true, is still running although its 10
    // seconds are long past.
    Application::Get().Resume(60);
    Wait(0.3f);
    EXPECT_EQ(rounds, 2) << "the time away counts against its second round too";
    EXPECT_TRUE(patient.Running());
}

struct CountingModel : BaseModelOf<CountingModel> {
    // Counts a run only if Instance already leads to this object, so registering after running
    // would leave 0.
    void Execute() override { runs += Instance() == this; }
    int runs = 0;
};

TEST_F(UtilityServices, AModelIsRegisteredBeforeItRuns) {
    ModelContainer::Add<CountingModel>();
    // Add only notes the type. The model itself is made when the container component is added.
    EXPECT_EQ(CountingModel::Instance(), nullptr);
    Object::Create("Models").AddComponent<ModelContainer>();
    ASSERT_NE(CountingModel::Instance(), nullptr);
    EXPECT_EQ(CountingModel::Instance()->runs, 1);
}

TEST_F(UtilityServices, AtMostOneMapIsLoadedHoweverFastTheyAreAskedFor) {
    for (const char* name : {"MainScene", "Map01", "Map02"}) {
        content->files[Scenes::KeyOf(name)] = fmt::format(R"({{"children": {{"in{}": {{}}}}}})", name);
    }
    Scenes::Get().Load("MainScene");
    SceneLoader& loader = SceneLoader::Instance();
    // Gives the active scene's name and one plus sign for each map root present, so a map left
    // behind shows as a second sign.
    const auto settled = [&] {
        EXPECT_TRUE(WaitUntil([&] { return loader.IsSceneLoaded(); }));
        std::string state = Scenes::Get().Active().Name();
        for (const Object* root : Scenes::Get().Roots()) state += root->Name().starts_with("inMap") ? "+" : "";
        return state;
    };
    loader.LoadMapSceneAsync(2);
    // Asked for while the first load is still under way. The later request wins, and nothing of
    // Map02 may remain.
    loader.LoadMapSceneAsync(1);
    EXPECT_EQ(settled(), "Map01+");
    loader.LoadMapSceneAsync(1);
    loader.UnloadAdditiveScene("Map01");
    EXPECT_TRUE(loader.IsSceneLoaded()) << "neither starts anything";
    loader.LoadAdditiveSceneAsync("Map02");
    EXPECT_EQ(settled(), "Map02+");
    loader.UnloadAdditiveScene("Map02");
    EXPECT_EQ(settled(), "MainScene");
    // There is no content for this map, so the load fails. The loader must still report that it
    // has settled, or later requests would wait for ever.
    loader.LoadMapSceneAsync(9);
    EXPECT_EQ(settled(), "MainScene");
}

TEST_F(UtilityServices, AtlasRequestsAreAnsweredInOrderAndAtOnceWhenLoaded) {
    AtlasLoader& loader = AtlasLoader::Instance();
    std::vector<std::string> answers;
    const auto request = [&](std::string name, std::string who) {
        // A null atlas is noted as "none", which tells a failed request from one that got no
        // answer.
        SpriteAtlas::OnRequested().Dispatch(
            name, [&, who](const SpriteAtlas* atlas) { answers.push_back(who + (atlas ? atlas->Name() : "none")); });
    };
    request("fx", "1");
    request("fx", "2");
    // The unknown name is answered in its turn, behind the two before it.
    request("nowhere", "3");
    EXPECT_TRUE(answers.empty());
    Frames(2);
    // The atlas is loaded by now, so the answer comes even though the loader is switched off on
    // the next line.
    request("fx", "4");
    loader.SetEnabled(false);
    request("fx", "5");
    Frames(2);
    EXPECT_THAT(answers, ElementsAre("1fx", "2fx", "3none", "4fx")) << "a disabled loader hears nothing";
}

}  // namespace
}  // namespace tuskwatch
