#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace tuskwatch {

struct ShownText {
    std::string text;  ///< without tags and inline sprites
    Rect rect;         ///< screen pixels from the bottom left
};

/// Every text that is on the screen now: not hidden, empty, faded out, clipped away or out of view.
/// One that is merely covered counts.
std::vector<ShownText> ShownTexts();

}  // namespace tuskwatch
