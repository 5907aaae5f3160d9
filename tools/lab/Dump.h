#pragma once

#include "engine/base/Value.h"

namespace tuskwatch {

/// The current runtime as the `dump` command reports it, in pixels from the top left.
Value Dump();

}  // namespace tuskwatch
