#pragma once

#include <string>

#include "engine/render/Bitmap.h"

namespace tuskwatch {

class Session;

/// A row of frames for each overlay in the template under `key`, on a canvas of the screen's shape.
Bitmap OverlaySheet(Session& session, const std::string& key);

}  // namespace tuskwatch
