/*
 * Runs the real main loop on an offscreen window and feeds it SDL events and process signals. Feed
 * hooks the end of each frame to record the pointer and queue the next events, so a group queued
 * after one frame shows its effect in the record of the next. A quit event ends the loop, after
 * which the test compares the records. The last test uses no loop and plays the shipped sounds
 * through the speaker.
 */
#include "engine/platform/MainLoop.h"

#include <csignal>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/flow/Time.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/Window.h"
#include "engine/sound/AudioClip.h"
#include "support/GameTest.h"

namespace tuskwatch {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// The window is a tenth as large as the device's screen.
class MainLoopTest : public GameTest {
protected:
    // The runtime belongs to the base class and would outlive the window, a member of this one, so
    // it is released here while the window still exists.
    ~MainLoopTest() override { runtime.reset(); }

    /// Gives the loop one group of events after each frame, and tells where the pointer is held after the next.
    std::vector<std::string> Feed(std::deque<std::vector<SDL_Event>> groups) {
        // The loop must end on this event without another frame, because the hook would then find
        // no group left.
        groups.push_back({{.type = SDL_QUIT}});
        std::vector<std::string> seen;
        // The hook refers to locals of Feed, so no further frame may run on this runtime once Feed
        // has returned.
        runtime->On(Phase::EndOfFrame, [&] {
            const Vec2 at = glm::round(Pointer::Position());
            seen.push_back(Pointer::IsHeld() ? fmt::format("{:.0f} {:.0f}", at.x, at.y) : "up");
            for (SDL_Event& event : groups.front()) SDL_PushEvent(&event);
            groups.pop_front();
        });
        MainLoop(window, nullptr).Run();
        // The first record precedes any event and is dropped, which leaves one for each group
        // given.
        return {seen.begin() + 1, seen.end()};
    }

    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    static SDL_Event Finger(Uint32 type, int finger, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}};
    }
    static SDL_Event WindowEvent(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

    Window window{"Test", {108, 216}, Window::Mode::Offscreen};
};

TEST_F(MainLoopTest, TheLeftButtonAndFingersArriveAsScreenPoints) {
    // A mouse position means the middle of its pixel and y is turned upwards: (10 + 0.5) * 10 =
    // 105 and 2160 - 20.5 * 10 = 1955. Finger positions are shares of the screen: 0.25 from the
    // top gives 0.75 * 2160 = 1620. The right button is ignored, and lifting finger 4 does not let
    // go of finger 3.
    EXPECT_THAT(Feed({{Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20)},
                      {Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)},
                      {Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20)},
                      {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f)},
                      {Finger(SDL_FINGERMOTION, 3, 0.25f, 1), Finger(SDL_FINGERUP, 4, 0, 0)},
                      {Finger(SDL_FINGERUP, 3, 0.25f, 1)}}),
                ElementsAre("up", "105 1955", "up", "540 1620", "270 0", "up"));
}

TEST_F(MainLoopTest, MinimisingPausesOnceAndLetsGoOfThePointer) {
    std::vector<bool> pauses;
    Application::OnPause().AddListener([&](bool paused) { pauses.push_back(paused); });
    EXPECT_THAT(Feed({{Finger(SDL_FINGERDOWN, 0, 0, 1)},
                      {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                       WindowEvent(SDL_WINDOWEVENT_RESTORED)}}),
                ElementsAre("0 0", "up"));
    // Hidden and minimised arrive together but count as a single pause.
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(MainLoopTest, ASignalToEndIsAnsweredAfterTheFrameItCameInOrBeforeTheFirst) {
    MainLoop::KeepEndingRequests();
    for (const int signal : {SIGTERM, SIGINT}) {
        for (const int raisedAfter : {0, 2}) {
            int frames = 0;
            // Raised before Run, the signal must be remembered, so that the loop returns without
            // running a frame.
            if (raisedAfter == 0) std::raise(signal);
            runtime->On(Phase::EndOfFrame, [&] {
                if (++frames == raisedAfter) std::raise(signal);
                // Rather than run for ever.
                SDL_Event quit{.type = SDL_QUIT};
                // An unanswered signal thus shows up as 5 frames in the check below instead of
                // hanging the test.
                if (frames == 5) SDL_PushEvent(&quit);
            });
            MainLoop(window, nullptr).Run();
            EXPECT_EQ(frames, raisedAfter) << signal;
            // A new runtime drops the hook, which refers to this round's frame counter.
            Restart();
        }
    }
    // Signal handlers belong to the whole process, so later tests get the default ones back.
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);
}

TEST_F(MainLoopTest, TheSpeakerCanPlayEveryShippedSound) {
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    ASSERT_TRUE(speaker);
    for (const std::string& key : Content::Source().Keys("sound/")) {
        speaker->Stop(speaker->Play(AudioClip::Load(key), 0, false));
    }
    // A sound that fails shows itself by a log line with its key, so no line may name one.
    EXPECT_THAT(logLines, Each(Not(HasSubstr("sound/"))));
}

}  // namespace
}  // namespace tuskwatch
