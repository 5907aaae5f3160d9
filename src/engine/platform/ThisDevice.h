#pragma once

#include "engine/scene/Device.h"

namespace tuskwatch {

/// The machine that the program runs on: its clock, time zone, language and identity, and a fresh seed.
/// The screen, the home and what names the game are left to the caller.
Device ThisDevice();

}  // namespace tuskwatch
