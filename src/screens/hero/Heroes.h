#pragma once

#include <string>

#include "engine/base/Color.h"

namespace tuskwatch {

class SOUnitPlayerHexa;

/// What the hero screen, the cards and the evolve popup have in common.
namespace Heroes {

bool CanAfford(float diamonds);
/// These two pay and act, or say that diamonds are short and return false.
bool BuyUpgrade(SOUnitPlayerHexa& hero);
bool BuyUnlock(const SOUnitPlayerHexa& hero);

/// The hero's level is the first of a tier.
bool IsAtTierLevel(const SOUnitPlayerHexa& hero);
/// Opens the evolve popup if the hero's level is the first with a new look.
void ShowEvolutionIfDue(const SOUnitPlayerHexa& hero);

/// A locked hero is a silhouette.
Color Tint(const SOUnitPlayerHexa& hero);
std::string PriceText(float diamonds);
std::string StatChangeText(float from, float to);

}  // namespace Heroes

}  // namespace tuskwatch
