#pragma once

namespace tuskwatch::BoardRules {

/// A battle is on, between its fights, and neither won nor lost: the only time that board and shop take a press.
bool IsBuildingTime();
/// The mission that teaches the game, in which nothing is sold.
bool IsFirstMission();

}  // namespace tuskwatch::BoardRules
