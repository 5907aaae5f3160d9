#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Sits on the battle marker. On the reference screen the fight's view ends at the board's bottom edge; a taller
/// screen shows more, and this raises the marker so that the view still ends there and the extra height goes to the
/// lane, no higher than the backdrop reaches. It measures once, on waking, after the cameras have been fitted.
class FightViewFit : public Component {
public:
    float boardBottom = 0;  ///< world y of the board's bottom edge
    float backdropTop = 0;  ///< world y of the backdrop's top edge

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;
};

/// Lays out a panel that reaches from under the board to the bottom of the waiting view. A screen taller than the
/// reference shows more below the board, and each part moves down by its share of that depth, so that the panel has
/// no empty band at its foot; where the safe area ends above the reference view's bottom, they move up instead.
/// It measures once, on waking, after the cameras have been fitted.
class WaitingViewFit : public Component {
public:
    std::vector<Ref<Transform>> parts;
    std::vector<float> shares;  ///< one for each part: 0 keeps it where it is, 1 moves it by all of the depth

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void Awake() override;

    /// World units that the waiting view's safe area reaches below the reference view's bottom.
    static float ExtraDepth();
};

}  // namespace tuskwatch
