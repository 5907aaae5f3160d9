/*
 * Resolves a drop once DragDrop calls TryPlaceItem. A sale is tried first, then the shop may
 * refuse, then TryLand looks for a merge, a swap or free cells, and if nothing worked the shape
 * goes back to base. GetCurrentNodes supplies the cells, with the anchor first and null for those
 * off the board, and the checks rely on both.
 */
#include "audio/AudioManager.h"
#include "board/BoardGuide.h"
#include "board/BoardRules.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/items/ItemUnit.h"
#include "board/shop/ShopItem.h"
#include "core/pool/WzPool.h"
#include "currency/CurrencyController.h"

namespace tuskwatch {

void GridController::StartDrag(BaseShapeOnGrid& shape) {
    if (IsDragging()) return;
    shape.SetNullNode();
    // Listeners run before dragDrop takes the shape, so IsDragging() is still false for them.
    DragDrop::OnStartDrag().Dispatch(shape);
    dragDrop->StartDrag(shape);
}

void GridController::TryPlaceItem(BaseShapeOnGrid& shape) {
    if (IsSellGear(shape)) return;
    if (!shopItem->CanPlaceGearItem(shape) || !TryLand(shape)) shape.BackToBase();
}

bool GridController::TryLand(BaseShapeOnGrid& shape) {
    // A shape whose origin hangs off the board is located by its anchor instead. PlaceItem must
    // get the same flag, or it would snap the wrong point to the cell.
    const bool isBaseNode = IsOriginOffBoard(shape);
    const std::optional<Vec2Int> pos =
        WorldToGrid((isBaseNode ? shape.PositionTut() : shape.GetTransform()).Position());
    if (!pos) return false;
    if (BoardRules::IsFirstMission() && !BoardGuide::Current().IsPlaceCorrect(*pos)) return false;

    const GridNodes nodes = GetCurrentNodes(shape);
    // Merging comes before swapping, since a token that could take the dropped one may pass the
    // swap test as well. Both come before the free-cell test, which turns down occupied cells.
    if (TryMerge(nodes, shape) || CanSwapItem(nodes, shape, *pos)) return true;
    if (!IsCanPlaceItem(nodes, shape)) return false;
    AudioManager::PlayAudio(AudioClipType::SFX_InputWeapon);
    PlaceItem(nodes, shape, *pos, isBaseNode);
    return true;
}

bool GridController::IsOriginOffBoard(const BaseShapeOnGrid& shape) const {
    return !WorldToGrid(shape.GetTransform().Position());
}

void GridController::Discard(BaseShapeOnGrid& shape) {
    WzPool::DeSpawn(shape);
    RemoveGearItem(shape);
}

bool GridController::IsSellGear(BaseShapeOnGrid& shape) {
    if (!ShopItem::CanSell(shape) || !shopItem->IsTargetInsideAreaFast(shape.GetTransform())) return false;
    const Vec2 position = shape.GetTransform().Position();
    Discard(shape);
    const auto price = static_cast<float>(shape.GetBaseItem().SalePrice());
    CurrencyController::AddCurrency(PlayerCurrencyType::GoldCoin, price, position, false, true);
    GridNode::OnUpdateGridNode().Dispatch();
    return true;
}

bool GridController::TryMerge(const GridNodes& nodes, BaseShapeOnGrid& shape) {
    auto* dropped = dynamic_cast<ItemUnit*>(&shape.GetBaseItem());
    if (!dropped || dropped->IsMaxLevel()) return false;
    for (const GridNode* node : nodes) {
        if (!node) return false;
        ItemUnit* target = node->IsHaveShape() ? node->CanMerge(*dropped) : nullptr;
        if (!target) continue;
        Discard(shape);
        target->LevelUp();
        // A merge doesn't go through PlaceItem, so the shop is told here.
        shopItem->RemoveGearItem(*dropped);
        GridNode::OnUpdateGridNode().Dispatch();
        return true;
    }
    return false;
}

bool GridController::CanSwapItem(const GridNodes& nodes, BaseShapeOnGrid& shape, Vec2Int posPlace) {
    if (shape.IsClock() || !shape.IsHaveNode()) return false;
    if (nodes.empty() || !nodes.front() || !nodes.front()->CanSpawnItem(shape)) return false;
    // This has to precede PlaceItem, which overwrites the shape's cells and would lose the place
    // that the other token moves to.
    nodes.front()->CurrentBaseItem()->SwapToSlotItem(*shape.CurrentNodes().front());
    PlaceItem(nodes, shape, posPlace, IsOriginOffBoard(shape));
    return true;
}

bool GridController::IsCanPlaceItem(const GridNodes& nodes, const BaseShapeOnGrid& shape) const {
    if (shape.IsClock()) return CheckListNodeCanPlaceClock(nodes, shape);
    return std::ranges::all_of(
        nodes, [](const GridNode* node) { return node && !node->IsHaveItem() && node->IsActiveNove(); });
}

bool GridController::CheckListNodeCanPlaceClock(const GridNodes& nodes, const BaseShapeOnGrid& shape) const {
    if (nodes.empty() || std::ranges::find(nodes, nullptr) != nodes.end()) return false;
    const BaseItem* onCenter = nodes.front()->CurrentBaseItem();
    // The centre may still hold the clock itself, because a held shape keeps its cell. Some cell
    // must also belong to a clock that isn't held, so a new clock has to overlap one on the board.
    return (!onCenter || onCenter == &shape.GetBaseItem()) && std::ranges::any_of(nodes, &GridNode::HaveClock);
}

// Doesn't test whether the shape fits, which lets InitClock put the first clock on an empty board.
// The cell at posPlace must exist.
void GridController::PlaceItem(const GridNodes& nodes, BaseShapeOnGrid& shape, Vec2Int posPlace, bool isBaseNode) {
    const Vec2 cell = GetNode(posPlace)->GetTransform().Position();
    // With the anchor at local (0, -1) and the cell at (2, 3), the origin goes to (2, 4), which
    // puts the anchor on the cell.
    shape.SlapPos(isBaseNode ? cell - shape.PositionTut().LocalPosition() : cell);
    shape.SetCurrentNodes(nodes);
    shopItem->RemoveGearItem(shape.GetBaseItem());
    AddGearItem(shape);
}

}  // namespace tuskwatch
