/*
 * Pins down when routines resume, what ends them, and which listeners a signal calls. The routines
 * at the top report through pointers to locals of the test, so they must have ended, or never be
 * resumed, once those locals are gone. The tests start them on a Probe, step frames and compare
 * the recorded frame numbers or flags. Errors thrown inside a routine or a listener do not reach
 * the test but are collected for TakeErrors.
 */
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"
#include "support/Probe.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using RoutineTest = ProbeTest;
using SignalTest = ProbeTest;

Routine Inner(std::vector<int64_t>* frames) {
    co_await NextFrame{};
    frames->push_back(Time::FrameCount());
}

Routine EveryKindOfWait(std::vector<int64_t>* frames, const Entity* owner) {
    const auto note = [frames] { frames->push_back(Time::FrameCount()); };
    note();
    co_await Inner(frames);
    note();
    co_await EndOfFrame{};
    note();
    co_await Until([] { return true; });
    note();
    co_await Seconds{0};
    note();
    co_await Seconds{0.5f};
    note();
    co_await Tweens::DelayedCall(*owner, 0.1f, nullptr);
    note();
}

Routine CountFrames(int* count, Action each) {
    for (;;) {
        ++*count;
        if (each) each();
        co_await NextFrame{};
    }
}

template <class Wait>
Routine SetAfter(Wait wait, bool* flag) {
    co_await wait;
    *flag = true;
}

// The inner routine is taken by value, so it lives in the frame of the outer one for as long as
// that waits.
Routine Nest(Routine inner, bool* reached) {
    co_await inner;
    *reached = true;
}

TEST_F(RoutineTest, RunsAtOnceAndResumesInTheFrameThatEachWaitCallsFor) {
    std::vector<int64_t> frames;
    Probe& host = NewProbe("host");
    const RoutineHandle routine = host.StartRoutine(EveryKindOfWait(&frames, &host));
    Wait(1);
    // Start is at once, in frame 0. Inner ends in frame 1 and its caller goes on in that same
    // frame, as does the wait for the frame's end. Until and Seconds{0} take a frame each even
    // though they are already satisfied. Then 0.5 s is 30 frames and 0.1 s is 6.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 1, 2, 3, 33, 39));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ALongFrameCountsInFullOnlyForRealTime) {
    bool real = false;
    bool capped = false;
    Probe& host = NewProbe("host");
    host.StartRoutine(SetAfter(RealSeconds{1}, &real));
    host.StartRoutine(SetAfter(Seconds{1}, &capped));
    // One frame of five seconds covers the real wait, but the scaled clock advances by less than
    // one second.
    runtime->Frame(5);
    EXPECT_TRUE(real);
    EXPECT_FALSE(capped);
}

TEST_F(RoutineTest, EndsForGoodHoweverItIsStoppedFromInside) {
    const std::function<void(Probe&)> ways[] = {
        [](Probe& host) { host.StopAllRoutines(); },
        [](Probe& host) { host.GetObject().Destroy(); },
        [](Probe& host) {
            host.GetObject().SetActive(false);
            host.GetObject().SetActive(true);
        },
        [](Probe&) { throw std::runtime_error("broken"); },
    };
    for (const auto& stop : ways) {
        int count = 0;
        bool outerWentOn = false;
        Probe& host = NewProbe("host");
        const Action each = [&] {
            // The first count happens inside StartRoutine and the second in the next frame, so the
            // routine is stopped while it is itself running.
            if (count == 2) stop(host);
        };
        const RoutineHandle routine = host.StartRoutine(Nest(CountFrames(&count, each), &outerWentOn));
        Frames(5);
        EXPECT_EQ(count, 2);
        EXPECT_FALSE(outerWentOn);
        EXPECT_FALSE(routine.IsRunning());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("host: broken"));
}

TEST_F(SignalTest, ADispatchCallsTheListenersItBeganWith) {
    Signal<int> signal;
    std::string calls;
    Connection second;
    signal.AddOnce([&](int) { calls += "o"; });
    signal.AddListener([&](int depth) {
        calls += "1";
        // The nested dispatch passes 1, which keeps this listener from recursing.
        if (depth > 0) return;
        second.Disconnect();
        signal.AddListener([&](int) { calls += "3"; });
        signal.Dispatch(1);
        throw std::runtime_error("broken");
    });
    second = signal.AddListener([&](int) { calls += "2"; });
    signal.Dispatch(0);
    // The outer dispatch calls 1, which dispatches again: that round has 1 and the new 3, but no
    // longer 2. Back outside, 2 is still called although it was disconnected, the exception stops
    // nobody, and the one-time listener runs last and once.
    EXPECT_EQ(calls, "1132o");
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(SignalTest, AListenerEndsWithItsOwnerAndAListeningComponentWithItsDisabling) {
    Signal<int> signal;
    int heard = 0;
    Probe& hidden = NewProbe("hidden");
    Probe& destroyed = NewProbe("destroyed");
    hidden.Listen(signal, [&](int value) { heard += value; });
    signal.AddListener(&destroyed, [&] { heard += 10; });
    signal.Dispatch(1);
    hidden.GetObject().SetActive(false);
    signal.Dispatch(1);
    destroyed.GetObject().Destroy();
    Frames();
    signal.Dispatch(1);
    // Both listeners give 1 + 10, then the destroyed one's 10 alone, then nothing.
    EXPECT_EQ(heard, 21);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
}  // namespace tuskwatch
