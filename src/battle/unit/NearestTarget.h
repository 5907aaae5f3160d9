#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "battle/ITargetAble.h"
#include "engine/base/Math.h"

namespace tuskwatch {

class BaseCharacter;

/// One candidate of the nearest-target search.
struct TargetData {
    Vec2 position{0};
    int index = 0;  ///< in the list it was taken from
    bool isDead = false;
};

/// The search itself, over plain records. Its loop may be split into batches; the result is that of one pass in order.
struct FindClosestTargetJob {
    std::span<const TargetData> targets;
    Vec2 selfPos{0};
    float resultDistance = std::numeric_limits<float>::max();  ///< squared
    int resultIndex = -1;

    /// The loop body for one candidate.
    void Execute(size_t i);
    /// The `index` of the nearest living candidate, the first of equally near ones; -1 when there is none.
    int Run();
};

/// Finds a team's nearest living character. It keeps its buffers, so a search allocates nothing.
class NearestTarget {
public:
    /// While one exists nobody may move, die, come or go, and all searches share one copy of the candidates.
    class Standstill {
    public:
        Standstill();
        ~Standstill();
        Standstill(const Standstill&) = delete;
        Standstill& operator=(const Standstill&) = delete;
    };

    /// Null when the team has nobody alive.
    static BaseCharacter* Of(TeamId team, Vec2 from);

private:
    static NearestTarget& Get();
    std::span<const TargetData> Gather(TeamId team);

    std::array<std::vector<TargetData>, 2> _candidates;  ///< by team
    bool _isStill = false;
};

}  // namespace tuskwatch
