#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace tuskwatch {

/// The walkable part of a flat field with boxes on it, and the shortest ways across.
class NavMesh {
public:
    /// `cellSize` is how finely the field is sampled, in world units. Raises when nothing is walkable.
    NavMesh(const Rect& area, std::vector<Rect> obstacles, float cellSize);
    ~NavMesh();

    /// The nearest point that is on the field and in no obstacle.
    Vec2 Constrain(Vec2 point) const;
    /// Where the way from one walkable point to another first turns; `to` itself when it is in plain sight.
    /// Where `to` is walled off, the way leads to the nearest point that can be reached.
    Vec2 NextCorner(Vec2 from, Vec2 to) const;

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    Rect _area;
    std::vector<Rect> _obstacles;
    std::unique_ptr<dtNavMesh, Free> _mesh;
    std::unique_ptr<dtNavMeshQuery, Free> _query;
};

}  // namespace tuskwatch
