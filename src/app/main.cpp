/*
 * Builds the platform objects, runs the game and turns an exception into a message and a failure
 * exit code. The locals of Play own what the game runs on, and their order sets their lifetimes:
 * what is declared later is destroyed earlier.
 */
#include <cstdlib>

#include "app/Game.h"
#include "engine/assets/Pack.h"
#include "engine/platform/Home.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/ThisDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteAtlas.h"

namespace tuskwatch {

namespace {

void Play(const Settings& settings) {
    const Home home(settings.home ? *settings.home : Home::DefaultFolder());
    // Opened ahead of the window, so that content that fails its check ends the program before a
    // window appears.
    const std::shared_ptr<Pack> pack = OpenPack(Pack::DefaultFolder(), home.Folder());
    Window window("Tuskwatch", settings.screen.value_or(Vec2Int{0}), Window::Mode::Visible);
    const std::unique_ptr<Speaker> speaker = Speaker::Open();
    LogFile log(home.Folder());

    Device device = AsGameDevice(ThisDevice());
    device.screen = settings.screen.value_or(window.PixelSize());
    device.home = home.Folder();
    // The runtime writes through a pointer to `log`, so `log` must stay declared above it.
    Runtime runtime(device, pack, std::bind_front(&LogFile::Write, &log));
    MainLoop loop(window, speaker.get());
    PrepareGame(pack, settings.saveKey);
    // Needs the Assets that PrepareGame has put into the runtime.
    window.SetIcon(Sprite::Load("ui/window_icon").Pixels());
    StartGame();
    loop.Run();
}

}  // namespace

}  // namespace tuskwatch

int main() try {
    tuskwatch::MainLoop::KeepEndingRequests();
    tuskwatch::Play(tuskwatch::Settings::Read(std::getenv));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
