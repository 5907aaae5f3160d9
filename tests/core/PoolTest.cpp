/*
 * Covers WzPool, which hands hidden clones out again, Executors, which runs routines and keeps the
 * handles of some, and the GameExtension waits. Time moves only through Frames and Wait, so each
 * expected count follows from the frames run so far. Probe hooks run test code inside a clone's
 * OnEnable or OnDisable, where the pool is still in the middle of its work.
 */
#include <gmock/gmock.h>

#include "core/Executors.h"
#include "core/extension/Waits.h"
#include "core/pool/WzPool.h"
#include "support/Probe.h"

namespace tuskwatch {

namespace {

using ::testing::ElementsAre;

// The template lies at (1, 1) and the parent at (5, 0), so a place taken from the template, from
// the parent or from both together gives a different number each time. Both rock and probe name
// the same asset, once as an object and once by its component.
class PoolTest : public ProbeTest {
protected:
    void SetUp() override {
        content->files["templates/rock"] = R"({"position": [1, 1], "components": {"Probe": {}}})";
        Restart();
        rock = &Content::Get().LoadTemplate("templates/rock");
        probe = rock.Asset();
        parent = &Object::Create("parent").GetTransform();
        parent->SetPosition({5, 0});
    }

    Template<> rock;
    Template<Probe> probe;
    Transform* parent = nullptr;
};

TEST_F(PoolTest, ReusesTheOldestHiddenCloneAndParksWhatIsGivenBack) {
    Object* first = WzPool::Spawn(rock, parent);
    Object* second = WzPool::Spawn(rock, parent);
    WzPool::DeSpawn(second);
    EXPECT_EQ(second->Path(), "WzPoolers Singleton/rock_Pool/rock");
    first->SetActive(false);  // Hidden without being given back.

    // The second clone became free earlier, yet the first is handed out before it: age decides,
    // not the order in which clones were hidden.
    EXPECT_EQ(WzPool::Spawn(rock).Get(), first);
    EXPECT_EQ(WzPool::Spawn(rock).Get(), second);
    EXPECT_TRUE(first->IsActive() && second->IsActive());

    // Clones spawned through rock are reached through probe too, since both lead to one pool.
    WzPool::DeSpawnAll(probe);
    EXPECT_FALSE(first->IsActiveSelf() || second->IsActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), second->GetTransform().Parent());

    Object& stranger = Object::Create("stranger", parent);
    // An object that came from no pool is only hidden and keeps its parent.
    WzPool::DeSpawn(stranger);
    EXPECT_FALSE(stranger.IsActiveSelf());
    EXPECT_EQ(stranger.GetTransform().Parent(), parent);
    EXPECT_FALSE(WzPool::Spawn(Template<>{}, parent));
}

TEST_F(PoolTest, EachFormOfSpawnPlacesTheCloneItsOwnWay) {
    Probe& clone = *WzPool::Spawn(probe, parent);
    const auto placeAfter = [&](const auto& spawn) {
        // Giving the clone back first makes the next spawn reuse it, so its position can be read
        // through the same reference.
        WzPool::DeSpawn(clone);
        spawn();
        return clone.GetTransform().Position();
    };
    // A new clone keeps the template's place as an offset from its parent: (5, 0) + (1, 1). The
    // two reuses below ignore that offset; the object form lands on the parent and the component
    // form on the world's origin.
    EXPECT_EQ(clone.GetTransform().Position(), Vec2(6, 1));
    EXPECT_EQ(placeAfter([&] { WzPool::Spawn(rock, parent); }), Vec2(5, 0));
    EXPECT_EQ(placeAfter([&] { WzPool::Spawn(probe, parent); }), Vec2(0, 0));

    Vec2 whenEnabled{0};
    // Reads the position from inside OnEnable, so the clone has to be placed before it is switched
    // on. Placing it afterwards would leave (2, 3) unseen here.
    Probe::On()["rock.OnEnable"] = [&](Probe& self) { whenEnabled = self.GetTransform().Position(); };
    placeAfter([&] { WzPool::Spawn(probe, {2, 3}, 0, parent); });
    EXPECT_EQ(whenEnabled, Vec2(2, 3));
}

TEST_F(PoolTest, SurvivesDestroyedClonesAndHooksThatSpawn) {
    Object* doomed = WzPool::Spawn(rock);
    WzPool::DeSpawn(doomed, 0.1f);
    // The delayed return is still pending when its object goes, and the wait runs past the 0.1
    // seconds so that it falls due with nothing left to give back.
    doomed->Destroy();
    Wait(0.2f);

    Object* fresh = WzPool::Spawn(rock, parent);
    // Spawns into the very pool that DeSpawnAll is going through, so the walk must bear clones
    // being added meanwhile. Twenty children under the parent afterwards mean that the same call
    // did not take them back.
    Probe::On()["rock.OnDisable"] = [&](Probe&) {
        for (int i = 0; i < 20; ++i) WzPool::Spawn(rock, parent);
    };
    WzPool::DeSpawnAll(rock);
    EXPECT_EQ(parent->Children().size(), 20u);

    WzPool::DeSpawn(fresh, 0.5f);
    // Looks at 0.4 and 0.6 seconds, on either side of the delay of 0.5.
    Wait(0.4f);
    EXPECT_TRUE(fresh->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(fresh->IsActive());
}

using RoutineHostTest = ProbeTest;

// Counts once when started and once for every frame that resumes it. It has no end of its own, so
// a count that stands still proves that it was stopped. The counter must outlive the routine.
Routine Tick(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineHostTest, OnlyATrackedRoutineCanBeStoppedAlone) {
    int tracked = 0;
    int untracked = 0;
    const RoutineHandle handle = Executors::RunCoroutineWithReturn(Tick(&tracked));
    const RoutineHandle loose = Executors::Instance().StartRoutine(Tick(&untracked));
    // Neither an empty handle nor one from StartRoutine is tracked, so both calls change nothing:
    // the loose routine reaches 2, one from its start and one from the frame.
    Executors::StopIEnumerator(RoutineHandle{});
    Executors::StopIEnumerator(loose);
    Frames();
    EXPECT_EQ(untracked, 2);
    Executors::StopIEnumerator(handle);
    // A second stop of the same handle must do no harm.
    Executors::StopIEnumerator(handle);
    Frames();
    EXPECT_EQ(tracked, 2);
    EXPECT_EQ(untracked, 3);
    // StopAll, unlike StopIEnumerator, reaches untracked routines too.
    Executors::Instance().StopAll();
    Frames();
    EXPECT_EQ(untracked, 3);
}

Routine Once(int* runs) {
    ++*runs;
    co_await NextFrame{};
}

TEST_F(RoutineHostTest, AnEndedRoutineWaitsForItsStopOrTheNextTrackedStartButNoLonger) {
    Executors& host = Executors::Instance();
    int runs = 0;
    const RoutineHandle ended = host.RunCoroutineWithReturn_(Once(&runs));
    Frames(2);
    ASSERT_FALSE(ended.IsRunning());
    // The routine is over, but its handle stays in the list until it is stopped or another tracked
    // one starts.
    EXPECT_THAT(host.SavedCoroutines(), ElementsAre(ended));
    host.StopIEnumerator_(ended);
    EXPECT_TRUE(host.SavedCoroutines().empty());

    // A long game starts short tracked routines by the thousand and stops few of them.
    for (int start = 0; start < 50; ++start) {
        host.RunCoroutineWithReturn_(Once(&runs));
        Frames(2);
    }
    int ticks = 0;
    // This start clears out the ended handle before it. The untracked start that follows is not
    // listed, and the runs come to 1 + 50 + 1.
    const RoutineHandle running = host.RunCoroutineWithReturn_(Tick(&ticks));
    host.RunCoroutineWithoutReturn_(Once(&runs));
    EXPECT_THAT(host.SavedCoroutines(), ElementsAre(running));
    EXPECT_EQ(runs, 52);
}

TEST_F(RoutineHostTest, ASingletonIsFoundEvenHiddenAndReplacedOnceDestroyed) {
    Object& hidden = Object::Create("hidden");
    hidden.SetActive(false);
    // Instance has to find this component on its inactive object rather than create a second host
    // beside it.
    Executors& placed = hidden.AddComponent<Executors>();
    EXPECT_EQ(&Executors::Instance(), &placed);
    hidden.Destroy();
    Frames();
    EXPECT_EQ(Executors::Instance().GetObject().Name(), "Executors Singleton");
}

TEST_F(RoutineHostTest, WaitsOutlastAHiddenCallerButNotADestroyedOne) {
    std::vector<std::string> done;
    const auto note = [&](std::string name) { return [&done, name] { done.push_back(name); }; };
    Probe& hidden = NewProbe("hidden");
    Probe& destroyed = NewProbe("destroyed");
    RoutineHandle cancelled;
    GameExtension::TimeOut(&hidden, 0.5f, note("time"));
    GameExtension::Wait2NewFrame(&hidden, note("two"));
    GameExtension::WaitNewFrame(&hidden, note("one"));
    // This form fills in the handle, which allows the wait to be stopped on its own below.
    GameExtension::WaitNewFrame(&hidden, note("cancelled"), cancelled);
    GameExtension::TimeOut(&destroyed, 0.1f, note("destroyed"));
    GameExtension::WaitNewFrame(&hidden, nullptr);
    Executors::StopIEnumerator(cancelled);
    hidden.GetObject().SetActive(false);
    destroyed.GetObject().Destroy();

    Frames();
    EXPECT_THAT(done, ElementsAre("one"));
    Frames();
    EXPECT_THAT(done, ElementsAre("one", "two"));
    // Passes the 0.1 seconds of the destroyed caller as well, so its missing name shows that the
    // wait was dropped and not merely late.
    Wait(0.5f);
    EXPECT_THAT(done, ElementsAre("one", "two", "time"));
}

}  // namespace

}  // namespace tuskwatch
