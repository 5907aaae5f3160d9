/*
 * Drives the game from SDL's events and clock. Each pass of `Run` handles the waiting events, then
 * looks for a signal's request to end, and unless paused it advances the runtime, presents the
 * picture and sleeps until the next frame is due. Window and application events lead to `Pause`
 * and `Resume`. `Run` and `Resume` share `_lastFrameAt`, so that no stretch of time is counted
 * twice.
 */
#include "engine/platform/MainLoop.h"

#include <csignal>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include <SDL.h>

#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLog.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"

namespace tuskwatch {

namespace {

// Takes the place of a finger's id, so that the mouse goes through the same `Pointer` calls as
// touch.
constexpr int kMouseFinger = -1;
constexpr int kUsualRefreshRate = 60;
/// A signal that lands on another thread does not wake the wait for events.
constexpr int kPausedWakeMilliseconds = 500;
/// Where the display sets the pace, our own limit stays this much ahead, or the two would drift and drop frames.
constexpr double kLeadOnDisplay = 1.02;

/// Set by a signal handler, so no more than a flag.
volatile std::sig_atomic_t endRequested = 0;

/// Seconds on a clock that never jumps and, unlike the steady one, goes on while the device sleeps.
double Now() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The phases of the last frame that took a millisecond or more, and the time spent handing the picture on.
std::string WhereTimeWent(double presenting) {
    // In seconds: a phase of 0.0042 is told as 4.2 ms, one of 0.0004 is left out.
    constexpr double kWorthTelling = 1e-3;
    std::vector<std::string> parts;
    const auto tell = [&](std::string_view what, double seconds) {
        if (seconds >= kWorthTelling) parts.push_back(fmt::format("{} {:.1f} ms", what, seconds * 1e3));
    };
    const auto& phases = Runtime::Current().PhaseSeconds();
    for (size_t index = 0; index < phases.size(); ++index) tell(NameOf(static_cast<Phase>(index)), phases[index]);
    tell("Present", presenting);
    return fmt::format("{}", fmt::join(parts, ", "));
}

/// From shares of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 share) {
    // The screen counts y from the bottom: at 540x1080, the share (0.5, 0.25) becomes (270, 810).
    return Vec2{share.x, 1 - share.y} * Vec2(Runtime::Current().GetDevice().screen);
}

}  // namespace

MainLoop::MainLoop(Window& window, Speaker* speaker) : _window(window), _speaker(speaker) {
    // Without these two, SDL would also report touches as mouse events and the reverse, and
    // `HandlePointer` would see one press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    RenderSystem::Get().Attach(window.PixelSize());
    Sound::Get().SetOutput(speaker);
    Application::OnCopy().AddListener([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

void MainLoop::KeepEndingRequests() {
    // The video system leaves a handler that is already there in place.
    struct sigaction action {};
    action.sa_handler = [](int) { endRequested = 1; };
    // System calls that the signal interrupts are restarted where possible, instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void MainLoop::Run() {
    const Application& application = Application::Get();
    const Device& device = Runtime::Current().GetDevice();
    LogInfo("Started version {} at {}x{}{}", device.version, device.screen.x, device.screen.y,
            _speaker ? "" : ", without sound");
    _lastFrameAt = _nextFrameAt = Now();
    while (!_ending) {
        // Given null, SDL leaves the event in the queue for the poll below. The timeout bounds how
        // long a signal can go unanswered while paused.
        if (application.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (endRequested != 0) {
            endRequested = 0;  // answered
            _ending = true;
        }
        if (application.IsPaused() || _ending) continue;

        const double now = Now();
        // `exchange` returns the start of the previous frame and stores this one, so the steps add
        // up to the time that passed, waits included.
        Runtime::Current().Frame(now - std::exchange(_lastFrameAt, now));
        const double drawn = Now();
        _window.Present();
        const double shown = Now();
        // The description is passed as a function, so no text is built unless `_frames` calls it.
        // The wait below is not part of the measured time.
        _frames.Add(shown - now, [&] { return WhereTimeWent(shown - drawn); });
        application.KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        WaitForNextFrame();
    }
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: _ending = true; return;
        case SDL_APP_WILLENTERBACKGROUND: return Pause();
        case SDL_APP_DIDENTERFOREGROUND: return Resume();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        default: return HandlePointer(event);
    }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Pause();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Resume();
        // The release may now go to another window, which would leave a press held.
        case SDL_WINDOWEVENT_FOCUS_LOST: return Pointer::Get().CancelAll();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return RenderSystem::Get().Attach(_window.PixelSize());
    }
}

void MainLoop::HandlePointer(const SDL_Event& event) {
    Pointer& pointer = Pointer::Get();
    // Half a unit aims at the middle of the position: in a window 540 wide, x = 0 gives 0.5 / 540
    // and x = 539 gives 539.5 / 540.
    const auto mouse = [this](int x, int y) { return ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(_window.Size())); };
    const auto finger = [&event] { return static_cast<int>(event.tfinger.fingerId); };
    const auto touch = [&event] { return ScreenPoint({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                pointer.Down(kMouseFinger, mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Up(kMouseFinger, mouse(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                pointer.Move(kMouseFinger, mouse(event.motion.x, event.motion.y));
            return;
        case SDL_FINGERDOWN: return pointer.Down(finger(), touch());
        case SDL_FINGERMOTION: return pointer.Move(finger(), touch());
        case SDL_FINGERUP: return pointer.Up(finger(), touch());
    }
}

void MainLoop::Pause() {
    if (Application::Get().IsPaused()) return;
    LogInfo("Paused");
    Application::Get().Pause();
    if (_speaker) _speaker->SetPaused(true);
    // `Run` settles this after each frame, and none come while paused, so a display that was kept
    // awake would stay so.
    SDL_EnableScreenSaver();
}

void MainLoop::Resume() {
    if (!Application::Get().IsPaused()) return;
    LogInfo("Resumed");
    if (_speaker) _speaker->SetPaused(false);
    const double now = Now();
    // Passes on the whole time since the last frame, sleep of the device included, and restarts
    // the count, so that the next `Frame` does not get it again.
    Application::Get().Resume(now - std::exchange(_lastFrameAt, now));
}

void MainLoop::WaitForNextFrame() {
    double rate = Application::Get().TargetFrameRate();
    // Zero or less leaves the rate to the display that the window is on at this moment.
    if (rate <= 0) {
        SDL_DisplayMode display{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.Handle()), &display);
        rate = display.refresh_rate > 0 ? display.refresh_rate : kUsualRefreshRate;
    }
    // 60 Hz becomes 61.2, a period of 16.3 ms against the display's 16.7, so that the wait is left
    // to `Present`.
    if (_window.HasVerticalSync()) rate *= kLeadOnDisplay;
    // At 60 a second, a frame due at 10.000 puts the next at 10.017. If it is 10.030 already, that
    // becomes the due time and the sleep is zero.
    const double now = Now();
    // A late frame is not made up for with a burst of early ones.
    _nextFrameAt = std::max(_nextFrameAt + 1 / rate, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrameAt - now));
}

}  // namespace tuskwatch
