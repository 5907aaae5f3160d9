#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class Camera;

/// Writes what the cameras see to PNG files of fixed sizes, for a store page.
class ScreenshotCapture : public Component {
public:
    static constexpr std::string_view FolderName = "Screenshots";

    bool includeUI = true;
    Ref<Camera> gameCamera;  ///< the main camera when unset
    Ref<Camera> uiCamera;
    std::vector<Vec2Int> targetResolutions{{2048, 2732}, {1242, 2688}, {1080, 1920}};

    /// One file for each target resolution. Without a camera these do nothing; they raise when they cannot write.
    void CaptureScreenshot();
    void CaptureAtResolution(int width, int height);
    /// In the device's home. Makes the folder if need be.
    static std::string GetSavePath(int width, int height);

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
};

}  // namespace tuskwatch
