#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Walks its object to a destination at `maxSpeed`, and never turns it. Nothing ever blocks it: agents of one team
/// only ease apart, a walker by swerving and one that stands by shuffling round the point it was heading for,
/// so that it stays as near to that as it was.
class NavAgent final : public Component {
public:
    int team = 0;
    float maxSpeed = 1;    ///< world units a second
    float radius = 0.5f;   ///< world units
    float spacing = 0.4f;  ///< the share of its radius that it likes to keep clear
    bool canMove = true;
    /// While it stands, it steps out of every `NavKeepClear` sideways, round the point it was heading for, so that it
    /// stays as near to that as it was.
    bool standsAside = false;

    void SetDestination(Vec2 destination);
    void ClearPath() { _hasPath = false; }
    bool HasPath() const { return _hasPath; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;
    Vec2 _destination{0};  ///< outlasts the path
    bool _hasPath = false;
};

}  // namespace tuskwatch
