#pragma once

#include <span>

namespace tuskwatch {

class Checker;
class SOTutorialType;

/// Holds the first mission's tutorials against the campaign, the board and the prices: there is a wave for each,
/// their cells exist, and the gold covers all that they ask for even when every enemy drops its least.
void CheckFirstMission(std::span<SOTutorialType* const> tutorials, Checker& checker);

}  // namespace tuskwatch
