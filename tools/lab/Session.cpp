/*
 * Runs the game in fixed steps of simulated time and turns the errors it logs into LabFailure.
 * Restart builds the runtime, Step advances it by one frame and Finish destroys it, each under the
 * watchdog. Faults logged meanwhile gather in _faults and are raised after the watched call, not
 * from inside the log callback.
 */
#include "lab/Session.h"

#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/flow/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/sound/Sound.h"

namespace tuskwatch {

namespace {

constexpr std::chrono::seconds kLongestFrame{20};

}  // namespace

// Members are initialized in the order of their declaration: _options takes over the argument
// before the others read it, and _temporaryHome exists before _home may fill it. Step needs a
// runtime, so the callback given to Driver must not run before Restart has made one.
Session::Session(LabOptions options)
    : Driver([this] { Step(); }),
      _options(std::move(options)),
      _home(_options.settings.home ? *_options.settings.home : _temporaryHome.emplace().Path()),
      _pack(OpenPack(_options.packFolder, _home.Folder())),
      _watchdog(kLongestFrame) {
    Device& device = _options.device;
    device = AsGameDevice(device);
    device.home = _home.Folder();
    device.screen = _options.settings.screen.value_or(device.screen);
    if (device.SafeArea().Size().y <= 0) throw LabFailure("The insets leave nothing of the screen.");
    if (!_options.soundFile.empty()) OpenSpeaker();
    Restart();
}

void Session::Restart() {
    // Read before Finish destroys the runtime, and rounded up so that the new run does not begin
    // before the old one ended: 7.25 s becomes 8 s. The first call keeps the configured start
    // time.
    if (_runtime) _options.device.startTime = std::chrono::ceil<std::chrono::seconds>(Time::UtcNow());
    Finish();
    _watchdog.Watch([this] {
        _runtime.emplace(_options.device, _pack, [this](LogType type, std::string_view message) {
            if (IsFault(type)) _faults.emplace_back(message);
            if (type == LogType::Warning) fmt::print(stderr, "Warning: {}\n", message);
        });
        Sound::Get().SetOutput(_speaker.get());
        PrepareGame(_pack, _options.settings.saveKey);
        if (_options.startsGame) StartGame();
    });
    Step();
}

void Session::PauseFor(double seconds) {
    Application::Get().Pause();
    Application::Get().Resume(seconds);
    Step();
}

void Session::Finish() {
    _watchdog.Watch([this] { _runtime.reset(); });
    RaiseLoggedFaults();
}

void Session::EnableDrawing() {
    RenderSystem& render = RenderSystem::Get();
    if (render.IsAttached()) return;
    if (!_window) _window.emplace("Tuskwatch lab", _options.device.screen, Window::Mode::Offscreen);
    render.Attach(_window->PixelSize());
    render.SetDrawsEveryFrame(false);
}

Bitmap Session::Shot() {
    EnableDrawing();
    RenderSystem::Get().DrawFrame();
    RaiseLoggedFaults();
    return RenderSystem::Get().ReadScreen();
}

void Session::Step() {
    _watchdog.Watch([this] { _runtime->Frame(1.0 / _options.framesPerSecond); });
    RaiseLoggedFaults();
    if (!_speaker) return;
    _heardSeconds += 1.0 / _options.framesPerSecond;
    // The target counts from the opening of the speaker, not from the last step, so shorter sleeps
    // make up for a slow frame. At 60 frames per second, step 120 waits until 2 s after it.
    std::this_thread::sleep_until(_heardFrom + std::chrono::duration<double>(_heardSeconds));
}

void Session::OpenSpeaker() {
    // This driver writes the mix to the file as it hands it on, at the pace of a real device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _options.soundFile.c_str(), 1);
    _speaker = Speaker::Open();
    if (!_speaker) throw LabFailure(fmt::format("No sound can be written to {}.", _options.soundFile));
    _heardFrom = std::chrono::steady_clock::now();
}

void Session::RaiseLoggedFaults() {
    // The exchange empties the list, so a failure that was caught is not raised again by the next
    // call.
    if (!_faults.empty())
        throw LabFailure(fmt::format("The game logged: {}", fmt::join(std::exchange(_faults, {}), "\n")));
}

}  // namespace tuskwatch
