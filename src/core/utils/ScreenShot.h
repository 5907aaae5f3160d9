#pragma once

#include "engine/render/Bitmap.h"

namespace tuskwatch::GameUtils {

/// The whole screen, opaque, as it was last drawn. Call it at the end of a frame.
Bitmap TakeScreenShot();

}  // namespace tuskwatch::GameUtils
