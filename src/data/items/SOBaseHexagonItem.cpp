/*
 * Reads and checks the fields that all items share. The kind comes from the derived class through
 * `Kind` and not from the data, and it decides both the caption and which number must be above 0.
 */
#include "data/items/SOBaseHexagonItem.h"

#include "engine/scene/Fields.h"

namespace tuskwatch {

std::string SOBaseHexagonItem::GetLabelName() const {
    return hexagonItemType == HexagonItemType::ClockRouter ? "Second Per Circle" : "Cooldown";
}

void SOBaseHexagonItem::Describe(Fields& fields) {
    // `GetLabelName` and `Check` rely on this, so an override of `Describe` has to call this one;
    // otherwise the item keeps the default kind, ClockRouter.
    hexagonItemType = Kind();
    fields("idItem", idItem);
    fields("rarityType", rarityType);
    fields("audioClipType", audioClipType);
    fields("itemName", itemName);
    fields("coolDown", coolDown);
    fields("spawnRate", spawnRate);
    fields("itemMono", itemMono);
    fields.Required("cost", cost);
}

void SOBaseHexagonItem::Check(Checker& checker) const {
    checker.Require(cost >= 0, "cost", "is below 0");
    // A clock needs a turn time, and the other kinds need a gauge gain; the number that a kind
    // does not need goes unchecked.
    if (hexagonItemType == HexagonItemType::ClockRouter) {
        checker.Require(coolDown > 0, "coolDown", "must be above 0: it is the time of a turn");
    } else {
        checker.Require(spawnRate > 0, "spawnRate", "must be above 0, or the token never acts");
    }
}

}  // namespace tuskwatch
