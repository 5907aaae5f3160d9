/*
 * Makes an item a clock by answering `Kind` with ClockRouter, which leads the base check to
 * require a cooldown above 0 and no spawn rate.
 */
#pragma once

#include "data/items/SOBaseHexagonItem.h"

namespace tuskwatch {

TUSKWATCH_ENUM(ClockItemType, Small, Big);

/// A clock tile.
class SOClockItem : public SOBaseHexagonItem {
public:
    ClockItemType clockItemType = ClockItemType::Small;

    void Describe(Fields& fields) override;

protected:
    HexagonItemType Kind() const override { return HexagonItemType::ClockRouter; }
};

}  // namespace tuskwatch
