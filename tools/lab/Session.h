#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Pack.h"
#include "engine/platform/Home.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/TemporaryFolder.h"
#include "lab/Driver.h"
#include "lab/Watchdog.h"

namespace tuskwatch {

struct LabOptions {
    Settings settings;
    Device device;  ///< its screen and home give way to the settings
    int framesPerSecond = 60;
    std::string packFolder = Pack::DefaultFolder();
    bool startsGame = true;  ///< otherwise each run begins with no scene
    /// Where the mix is written, if anywhere: the game is then heard, and its clock kept to the wall's.
    std::string soundFile;
};

/// The game on a simulated clock. It has no window and draws nothing until a picture is asked for.
/// Whatever goes wrong, a logged error included, raises `LabFailure`.
class Session : public Driver {
public:
    explicit Session(LabOptions options);

    /// A new runtime on the same save, at the moment the last one ended.
    void Restart();
    /// Puts the game away for that long.
    void PauseFor(double seconds);
    /// The seed that the runs are given.
    uint64_t Seed() const { return _options.device.seed; }
    /// Ends the run; an error logged on the way out still fails it.
    void Finish();

    /// From now until the next restart, `RenderSystem::DrawFrame` really draws.
    void EnableDrawing();
    /// The screen as it is now.
    Bitmap Shot();

private:
    void Step();
    void OpenSpeaker();
    void RaiseLoggedFaults();

    LabOptions _options;
    std::optional<TemporaryFolder> _temporaryHome;
    Home _home;
    std::shared_ptr<Pack> _pack;
    std::optional<Window> _window;
    std::vector<std::string> _faults;
    Watchdog _watchdog;
    std::unique_ptr<Speaker> _speaker;  ///< outlives the runtimes that play on it
    std::chrono::steady_clock::time_point _heardFrom;
    double _heardSeconds = 0;
    std::optional<Runtime> _runtime;
};

}  // namespace tuskwatch
