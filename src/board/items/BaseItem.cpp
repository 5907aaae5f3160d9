/*
 * Gives shop and board items their common data and hands shape work on to currentShape. Init has
 * to run before Cost or SalePrice, which read _data.
 */
#include "board/items/BaseItem.h"

#include "board/grid/BaseShapeOnGrid.h"
#include "data/items/SOBaseHexagonItem.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr float kSwapSeconds = 0.14f;

}  // namespace

void BaseItem::Init(const SOBaseHexagonItem& soItem) {
    _data = &soItem;
    currentShape->Init();
}

void BaseItem::ClearVisual() {
    currentShape->ClearVisual();
}

void BaseItem::SwapToSlotItem(GridNode& slotItem) {
    currentShape->GlideTo(slotItem.GetTransform().Position(), kSwapSeconds, Ease::OutQuad);
    // The new cell is claimed at once, without waiting for the glide to end.
    currentShape->SetCurrentNodes(slotItem);
}

int BaseItem::Cost() const {
    return _data->cost;
}

int BaseItem::SalePrice() const {
    // Half the cost, rounded up: 5 brings 3, 4 brings 2.
    return (Cost() + 1) / 2;
}

Vec2 BaseItem::PositionOnShop() const {
    return currentShape->PositionTut().LocalPosition();
}

void BaseItem::Describe(Fields& fields) {
    fields("currentShape", currentShape);
}

}  // namespace tuskwatch
