#pragma once

namespace tuskwatch {

class Driver;

/// Drags every soldier that the gold buys from the shop onto a free cell. While the board has none, it rerolls for one.
void Muster(const Driver& player);
/// Starts the wave and waits until it is decided.
void FightWave(const Driver& player);
/// Every remaining wave, until the result shows its rewards.
void PlayBattle(const Driver& player, bool musters);

}  // namespace tuskwatch
