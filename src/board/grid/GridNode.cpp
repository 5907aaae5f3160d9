/*
 * Keeps what one cell knows about the shapes over it, and how it looks. UpdateGridNode rebuilds
 * that knowledge from GridController's shape list when the update signal is sent or a drag ends,
 * so the list must be right before either. The drop checks then read the result: the shapes
 * present, the item on the cell and whether it is active.
 */
#include "board/grid/GridNode.h"

#include "battle/BattleController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/grid/GridController.h"
#include "board/items/ItemUnit.h"
#include "data/items/SOShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

Signal<>& GridNode::OnUpdateGridNode() {
    return Runtime::Local<Signal<>, struct OnUpdateGridNodeTag>();
}

void GridNode::Init(int x, int y, float size) {
    _nodeIndex = {x, y};
    _currentShapes.clear();
    _baseItem = nullptr;
    GetTransform().SetLocalScale(size);
    const int map = BattleController::Instance().CurrentLevelPlaying();
    _defaultSprite = SOShape::Instance()->GetSpriteDataByTheme(map).nodeDefault;
    SetDefaultColor();
    ActiveNode(false);
}

int GridNode::CountShapeClock() const {
    return static_cast<int>(std::ranges::count_if(_currentShapes, &BaseShapeOnGrid::IsClock));
}

bool GridNode::CanSpawnItem(const BaseShapeOnGrid& currentShape) const {
    // A held token keeps its cell, so its own cell has to be ruled out, or dropping it where it
    // came from could count as a swap.
    return _baseItem && _baseItem != &currentShape.GetBaseItem() && IsHaveShape() &&
           !_baseItem->CurrentShape().IsClock();
}

ItemUnit* GridNode::CanMerge(const ItemUnit& currentItem) const {
    auto* unit = dynamic_cast<ItemUnit*>(_baseItem);
    return unit && unit->CanMerge(currentItem) ? unit : nullptr;
}

void GridNode::ActiveNode(bool active) {
    _activeNode = active;
    spriteRenderer->GetObject().SetActive(active);
}

void GridNode::SetDefaultColor() {
    spriteRenderer->SetSprite(_defaultSprite);
    spriteRenderer->SetSortingLayer(SortingLayer::Grid);
}

void GridNode::ShowPreview(const Sprite* sprite) {
    spriteRenderer->SetSprite(sprite);
    spriteRenderer->SetSortingLayer(SortingLayer::ItemGrid);  // A clock's own cells would hide it.
}

void GridNode::UpdateGridNode() {
    _currentShapes.clear();
    _baseItem = nullptr;
    bool covered = false;
    bool hasToken = false;
    const GridController& grid = GridController::Instance();
    for (BaseShapeOnGrid* shape : grid.ShapeItems()) {
        if (!shape->Covers(*this)) continue;
        covered = true;
        // A held shape still covers the cell and can still be its item, but isn't counted among
        // the shapes, so a clock can't be joined to itself.
        if (!shape->IsDragging()) _currentShapes.push_back(shape);
        // The first token found stays the item. Until then a clock sets it just where this is its
        // centre, so a ring cell counts as free. If a clock centred here is listed before a token,
        // the item is first the clock and then the token, while both are in _currentShapes.
        if (hasToken) continue;
        hasToken = !shape->IsClock();
        if (hasToken || shape->CurrentNodes().front() == this) _baseItem = &shape->GetBaseItem();
    }
    ActiveNode(covered);
}

void GridNode::SetNullShape(const BaseShapeOnGrid& shape) {
    std::erase(_currentShapes, &shape);
}

void GridNode::OnStartDrag(BaseShapeOnGrid& shape) {
    // A clock may land on cells that nothing covers yet, so they are shown while it is held;
    // OnEndDrag hides the uncovered ones again.
    if (shape.IsClock()) ActiveNode(true);
}

void GridNode::OnEndDrag() {
    SetDefaultColor();
    // A drop claims its cells now, not when it has glided there: the next one may come sooner.
    UpdateGridNode();
}

void GridNode::Describe(Fields& fields) {
    fields("spriteRenderer", spriteRenderer);
    fields("canPlace", canPlace);
    fields("canNotPlace", canNotPlace);
}

void GridNode::OnEnable() {
    Listen(DragDrop::OnEndDrag(), &GridNode::OnEndDrag);
    Listen(DragDrop::OnStartDrag(), &GridNode::OnStartDrag);
    Listen(OnUpdateGridNode(), &GridNode::UpdateGridNode);
}

}  // namespace tuskwatch
