#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace tuskwatch {

class BaseShapeOnGrid;
class SOBaseHexagonItem;

/// What the shop offers, by slot; a null entry leaves its slot empty.
using Offers = std::vector<const SOBaseHexagonItem*>;

/// What the board and the shop ask of whoever is teaching the player. This base allows everything.
class BoardGuide {
public:
    virtual ~BoardGuide() = default;

    /// The registered guide, or else one that allows everything.
    static BoardGuide& Current();
    /// The guide must be an entity, such as a component; it is forgotten when it is destroyed.
    static void Register(BoardGuide* guide);

    /// Whether the shape may be picked up. It is asked only of a shape that could otherwise move.
    virtual bool HaveGearItem(const BaseShapeOnGrid&) { return true; }
    /// Whether a drop may resolve on that cell. It is asked in the first mission only, once the gold has sufficed.
    virtual bool IsPlaceCorrect(Vec2Int /*node*/) { return true; }

    /// What the shop is to offer in place of a roll, if anything. It is asked in the first mission only.
    virtual std::optional<Offers> InstructedOffers() const { return std::nullopt; }
    /// Told of each shape that the shop has made for an instructed offer, in slot order.
    virtual void AddItemTarget(BaseShapeOnGrid&) {}
    /// Whether the shop shows its buttons again after instructed offers; otherwise they stay as the guide left them.
    virtual bool AllowsShopButtons() const { return true; }
};

}  // namespace tuskwatch
