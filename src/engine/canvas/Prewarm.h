#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tuskwatch {

class SpriteAtlas;

/// Spends a few milliseconds of each frame, while it is enabled, on what a later scene would otherwise prepare in its
/// first frame: the pages of the named atlases, which are decoded on another thread and uploaded a few a frame, and the
/// printable ASCII of the named fonts. Where nothing is drawn it does nothing. The pages that it has brought to the GPU
/// count as in use for as long as it is enabled, so that none is given up before that scene comes to draw it. Author
/// it disabled, and enable it when the frames have time to spare.
class Prewarm : public Component {
public:
    std::vector<std::string> atlases;
    std::vector<std::string> fonts;
    float millisecondsPerFrame = 6;  ///< at least one step is taken in each frame

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Start() override;
    void LateUpdate() override;

private:
    struct Page {
        const SpriteAtlas* atlas;
        size_t index;
    };

    std::deque<std::function<void()>> _steps;
    std::vector<Page> _uploaded;
};

}  // namespace tuskwatch
