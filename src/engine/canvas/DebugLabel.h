#pragma once

#include <string>

#include "engine/base/Color.h"

namespace tuskwatch {

/// Writes over everything else at the top left of the screen's safe area, for this frame only.
/// `size` is in screen pixels.
void ShowDebugLabel(std::string text, float size, Color color);

}  // namespace tuskwatch
