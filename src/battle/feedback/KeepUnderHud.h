#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Holds its object below the texts at the top of the screen, lowering it no further than that: the bar over a tall
/// enemy that has just come in would otherwise lie under the wave's gauge, or above the view.
class KeepUnderHud : public Component {
public:
    float hudDepth = 0;  ///< world units that the texts take below the top of the safe area, with room to spare

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 _rest{0};  ///< the authored place, in its parent
};

}  // namespace tuskwatch
