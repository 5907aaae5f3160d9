#pragma once

#include <cstdint>
#include <ostream>

#include "engine/base/Value.h"

namespace tuskwatch {

class Driver;
class Session;

struct MonkeyOptions {
    double minutes = 1;  ///< of game time
    uint64_t seed = 0;   ///< of the monkey's own choices
    /// Gets the saved ledger as one JSON line whenever a frame changed it, the first state included.
    std::ostream* journal = nullptr;
};

/// Plays at random for that long: taps, double taps, drags, second fingers, pauses and restarts, mostly on what is
/// shown. After every frame it checks that no money is below zero, that no price was saved without what it bought nor
/// a won mission without its reward, and that no two tokens share a cell. At the end it plays on to the result of a
/// battle. Raises `LabFailure`, naming its last actions, when any of it fails; otherwise returns what it did.
Value RunMonkey(Session& session, const MonkeyOptions& options);

/// From wherever the game is, as a player who knows it: closes what is open, gets into a battle and plays every wave
/// of it, mustering before each, until its result is shown.
void PlayOnToAResult(const Driver& player);

}  // namespace tuskwatch
