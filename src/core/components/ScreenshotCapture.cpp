/*
 * Each picture is made by lending the cameras to an off-screen texture, rendering them in turn and
 * saving the pixels under a name built from size and local time. The lending is tied to scope, so
 * a camera gets its settings back even when saving raises an error.
 */
#include "core/components/ScreenshotCapture.h"

#include <filesystem>

#include <fmt/chrono.h>

#include "engine/canvas/Canvas.h"
#include "engine/flow/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

/// Points a camera at a texture, and gives it back its own target and aspect at the end of the scope.
class BorrowedCamera {
public:
    // The initialisers note the camera's own target and aspect before the body changes them.
    BorrowedCamera(Camera& camera, RenderTexture& target)
        : _camera(camera), _ownTarget(camera.TargetTexture()), _ownAspect(camera.Aspect()) {
        camera.SetTargetTexture(&target);
        camera.ResetAspect();
        Canvas::FitAll();
    }

    ~BorrowedCamera() {
        // The target goes back first, since the aspect is written only if it still differs from
        // the one noted.
        _camera.SetTargetTexture(_ownTarget);
        if (_camera.Aspect() != _ownAspect) _camera.SetAspect(_ownAspect);
        Canvas::FitAll();
    }

    void Render() const { _camera.Render(); }

private:
    Camera& _camera;
    RenderTexture* _ownTarget;
    float _ownAspect;
};

}  // namespace

void ScreenshotCapture::CaptureScreenshot() {
    for (const Vec2Int size : targetResolutions) CaptureAtResolution(size.x, size.y);
}

void ScreenshotCapture::CaptureAtResolution(int width, int height) {
    // The main camera found here is kept, so later captures use it without another search.
    if (!gameCamera) gameCamera = Camera::Main();
    if (!gameCamera) return;

    RenderTexture picture({width, height});
    const BorrowedCamera game(*gameCamera, picture);
    game.Render();
    // The UI is rendered second, into the same picture. This temporary ends with the statement, so
    // the UI camera is returned before the pixels are read, while the game camera stays lent until
    // the method ends.
    if (includeUI && uiCamera) BorrowedCamera(*uiCamera, picture).Render();
    picture.ReadPixels().SavePng(GetSavePath(width, height));
}

std::string ScreenshotCapture::GetSavePath(int width, int height) {
    const auto folder = std::filesystem::path(Runtime::Current().GetDevice().home) / FolderName;
    std::filesystem::create_directories(folder);
    const auto localSeconds = std::chrono::floor<std::chrono::seconds>(Time::LocalNow()).time_since_epoch();
    // The count already holds local time, so it is split with gmtime, which adds no zone shift; a
    // local conversion would apply the offset twice.
    const std::tm now = fmt::gmtime(static_cast<std::time_t>(localSeconds.count()));
    // The size in the name keeps apart the pictures of different resolutions taken within the same
    // second.
    return folder / fmt::format("Screenshot_{}x{}_{:%Y-%m-%d_%H-%M-%S}.png", width, height, now);
}

void ScreenshotCapture::Describe(Fields& fields) {
    fields("includeUI", includeUI);
    fields.Optional("gameCamera", gameCamera);
    fields.Optional("uiCamera", uiCamera);
    fields("targetResolutions", targetResolutions);
}

void ScreenshotCapture::Check(Checker& check) const {
    const auto hasArea = [](Vec2Int size) { return size.x > 0 && size.y > 0; };
    check.Require(std::ranges::all_of(targetResolutions, hasArea), "targetResolutions", "must be above 0");
}

}  // namespace tuskwatch
