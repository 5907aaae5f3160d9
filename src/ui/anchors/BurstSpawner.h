#pragma once

#include "engine/scene/Template.h"

namespace tuskwatch {

/// Base of the pooled effects whose items pop out round a point and fly to a target. Lengths are world units.
class BurstSpawner : public Component {
public:
    float offsetY = 0;               ///< how far above the start the items scatter
    float maxRadius = 0;             ///< of the scatter
    float baseMoveSpeedPerUnit = 0;  ///< seconds of flight for each unit of distance
    float timeMoveStep1 = 0;         ///< seconds to pop out
    float timeBwSpawnItem = 0;       ///< seconds between items
    float timeDelayMove = 0;         ///< seconds between the pop and the flight

    void Describe(Fields& fields) override;

protected:
    /// A pooled item at the spawner's place, scaled to nothing.
    Transform& TakeItem(const Template<>& source);
    Vec2 ScatterPoint() const;
    float FlightSeconds(Vec2 from, Vec2 to) const { return baseMoveSpeedPerUnit * glm::distance(from, to); }
};

}  // namespace tuskwatch
