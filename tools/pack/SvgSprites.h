#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace tuskwatch {

/// A rasterised sprite and what its SVG says about it. Lengths are in the root's units, y downwards.
struct SvgSprite {
    std::string key;
    Bitmap pixels;  ///< premultiplied
    Rect rect;
    Vec2 pivot{0};
    std::array<float, 4> border{};
    float unitsPerWorldUnit = 0;
    bool cutToInk = false;  ///< its rectangle was not given, so there is nothing beyond it
    bool wholeFile = false;
};

/// The sprites of one SVG, whose own key is `key`. Each fault adds a line to `faults`. Safe on any thread.
std::vector<SvgSprite> RasteriseSvg(const std::string& key, const std::string& svg, std::vector<std::string>& faults);

}  // namespace tuskwatch
