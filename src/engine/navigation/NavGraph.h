#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class NavMesh;

/// An upright box about its object's position that agents walk round, from the next scan on.
class NavObstacle final : public Component {
public:
    Vec2 size{1};  ///< world units

    void Describe(Fields& fields) override;
};

/// An upright box about its object's position that agents walk through but, if they stand aside, do not stand in:
/// a way that has to stay open. From the next scan on.
class NavKeepClear final : public Component {
public:
    Vec2 size{1};  ///< world units

    void Describe(Fields& fields) override;
};

/// The field that agents walk on, about its object's position. Without one they walk straight.
class NavGraph final : public Component {
public:
    Vec2 size{20};           ///< world units
    float cellSize = 0.1f;   ///< how finely it is sampled
    float clearance = 0.2f;  ///< how far an agent's centre stays from an obstacle

    /// Rebuilds the running graph, if there is one, round the obstacles that are shown now.
    static void Scan();
    /// Null before the first scan.
    static const NavMesh* Mesh();
    /// The boxes of the shown `NavKeepClear`s at the last scan.
    static std::span<const Rect> KeepClear();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

private:
    std::shared_ptr<const NavMesh> _mesh;
    std::vector<Rect> _keepClear;
};

}  // namespace tuskwatch
