#pragma once

#include <optional>

#include "tutorial/TutorialController.h"

namespace tuskwatch {

class Driver;

/// What the tutorial's hand asks for now, in screen points; none while it shows nothing.
std::optional<Hint> ShownHint();
/// Waits until the hand holds still, then does what it asks, once: the drag it shows, or a tap where it points.
void FollowHint(const Driver& player);

}  // namespace tuskwatch
