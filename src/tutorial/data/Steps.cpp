/*
 * Describes and checks the kinds of tutorial step, and works out where the hand has to end for an
 * item. Each derived `Describe` and `Check` calls the base version first, so the talk and focus
 * fields are handled the same way for all kinds. The grid step's check uses the same `HandCell`
 * that gives the hand its end, which ties the drawn hint to the accepted cell.
 */
#include "tutorial/data/Steps.h"

#include <ranges>

#include "board/grid/BaseShapeOnGrid.h"
#include "board/items/BaseItem.h"
#include "data/items/SOBaseHexagonItem.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {
namespace {

// A grid step has one entry per slot, so this bounds the length of its list.
constexpr size_t kShopSlots = 3;

}  // namespace

void SOBaseTutorialStep::Describe(Fields& fields) {
    fields("isTalk", isTalk);
    fields("destinationTalk", destinationTalk);
    fields("destinationFocus", destinationFocus);
    fields("talkAt", talkAt);
}

void SOBaseTutorialStep::Check(Checker& checker) const {
    checker.Require(!isTalk || !destinationTalk.empty(), "destinationTalk", "must not be empty in a step that talks");
}

Vec2Int ItemTutorial::HandCell(Vec2Int firstOffset) const {
    const Vec2Int cell = idOnGrid + firstOffset;
    if (item->hexagonItemType != HexagonItemType::ClockRouter) return cell;
    // Comparing with 0 and not with 1 keeps negative odd offsets right, as -1 % 2 is -1. For a
    // `ClockRouter` item on cell (2, 3), a first offset of (0, 1) gives (2, 4) and then (2, 3),
    // back on the cell; an offset of (1, 0) gives (3, 4).
    return cell + Vec2Int{0, firstOffset.x % 2 != 0 ? 1 : -1};
}

void ItemTutorial::Describe(Fields& fields) {
    fields("isNull", isNull);
    // `isNull` has to be described first, since its value decides whether the other two fields are
    // expected at all.
    if (isNull) return;
    fields("item", item);
    fields.Required("idOnGrid", idOnGrid);
}

void SOGridTutorial::ResetStatus() {
    // Clears the entries' flags but not the step's own, which stays set once marked.
    for (ItemTutorial& entry : items) entry.IsComplete = false;
}

bool SOGridTutorial::IsLastStep(const ItemTutorial& step) const {
    for (const ItemTutorial& entry : items | std::views::reverse) {
        // Compares addresses, so `step` must be an element of `items`; an equal copy gives false.
        // With slots A, B and empty, B is the last.
        if (!entry.isNull) return &entry == &step;
    }
    return false;
}

void SOGridTutorial::Describe(Fields& fields) {
    SOBaseTutorialStep::Describe(fields);
    fields("haveItem", haveItem);
    fields("isFree", isFree);
    fields("items", items);
}

void SOGridTutorial::Check(Checker& checker) const {
    SOBaseTutorialStep::Check(checker);
    checker.Require(items.size() <= kShopSlots, "items", "has more entries than the shop has slots");
    // `all_of` is true for an empty list, so a step without entries fails here too unless it is
    // free.
    checker.Require(isFree || !std::ranges::all_of(items, &ItemTutorial::isNull), "items", "has nothing to drag");
    for (const ItemTutorial& entry : items) {
        if (entry.isNull) continue;
        const std::vector<Vec2Int>& offsets = entry.item->itemMono.Prototype().CurrentShape().nodeOnItem;
        // An item without offsets passes. Otherwise the offset must cancel out: (0, 0) for most
        // items, (0, 1) for a `ClockRouter`.
        checker.Require(offsets.empty() || entry.HandCell(offsets.front()) == entry.idOnGrid, "items",
                        fmt::format("the first offset of {}'s shape leads the hand past the cell that accepts it",
                                    entry.item->ContentKey()));
    }
}

void SOUITutorial::Describe(Fields& fields) {
    SOBaseTutorialStep::Describe(fields);
    fields("isFocusItem", isFocusItem);
    fields("isUseOnlyHand", isUseOnlyHand);
}

void SOUIWorldTutorial::Describe(Fields& fields) {
    SOBaseTutorialStep::Describe(fields);
    fields("activeFightBtn", activeFightBtn);
    fields("activeRerollBtn", activeRerollBtn);
    fields("isFocusItem", isFocusItem);
    fields("isUseOnlyHand", isUseOnlyHand);
}

void SOUIWorldTutorial::Check(Checker& checker) const {
    SOBaseTutorialStep::Check(checker);
    const bool hidesItsTarget = (destinationFocus == DestinationType::FightBtn && !activeFightBtn) ||
                                (destinationFocus == DestinationType::RerollBtn && !activeRerollBtn);
    checker.Require(!hidesItsTarget, "destinationFocus", "is a button that the step hides");
}

}  // namespace tuskwatch
