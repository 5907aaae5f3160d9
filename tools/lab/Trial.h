#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace tuskwatch {

class Session;

/// One battle played on a board that does not change, to tell what one more token is worth.
struct TrialPlan {
    /// The tokens bought first, each on a cell of its own, from whatever the shops offer.
    std::vector<std::string> board;
    /// The token bought once the board stands, rerolling for it while the gold lasts; empty for none.
    std::string added;
};

/// Plays the next mission from the save that the session holds, touching only through pointer events. Returns
/// `won`, `castle` (its health at the end), `waves` (fought), `kills` (enemies that the soldiers and skills
/// killed), `added_wave` (the wave
/// before which the added token was bought, or null) and `seconds` of game time.
Value PlayTrial(Session& session, const TrialPlan& plan);

}  // namespace tuskwatch
