#pragma once

#include <iosfwd>
#include <string_view>

namespace tuskwatch {

class Session;

/// How an automatic player spends what it has.
enum class PlayerKind {
    Good,        ///< buys, merges, adds clocks, claims quests and spends diamonds on heroes
    NoUpgrades,  ///< as `Good`, but never spends a diamond
    Idle,        ///< follows the tutorial's hand, and then only starts the waves
};

/// The kind of that name (`good`, `no-upgrades`, `idle`); raises `LabFailure` for any other.
PlayerKind PlayerKindNamed(std::string_view name);

/// Plays `battles` battles from wherever the game is, looking only at what `dump` reports and touching only through
/// pointer events. Writes one JSON line for each battle as it ends.
void Autoplay(Session& session, int battles, PlayerKind kind, std::ostream& output);

}  // namespace tuskwatch
