/*
 * Builds the board for a battle and answers which cell lies where. Init clears the old board,
 * spawns the cells and places the locked first clock, in that order, because the clock needs cells
 * to stand on. Lookups go from a world point through WorldToGrid to an index and then to the node
 * in _gridSlot. _shapeItems lists the shapes on the board, and GridNode reads it to work out what
 * covers a cell.
 */
#include "board/grid/GridController.h"

#include "battle/BattleController.h"
#include "board/BoardCheck.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/DragDrop.h"
#include "board/items/BaseItem.h"
#include "board/shop/ShopItem.h"
#include "core/pool/WzPool.h"
#include "data/campaign/SOBattleData.h"
#include "data/player/SOPlayerData.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

namespace {

constexpr Vec2 kFeedOffset{0, 0.15f};

}  // namespace

void GridController::OnStartBattle() {
    Init(SOBattleData::Instance()->gridSize);
    shopItem->Init();
}

void GridController::Init(Vec2Int gridSize) {
    Clear();
    InitMatrix(gridSize);
    InitClock();
}

void GridController::Clear() {
    // The drag has to end while the shapes are still live and listed; afterwards dragDrop could
    // point at one already given back to the pool.
    dragDrop->CancelDrag();
    // The members are emptied before the loops run, so a call back into this class during a
    // despawn can't alter the list being walked.
    for (const GridNode* node : std::exchange(_slotItems, {})) WzPool::DeSpawn(node);
    for (const BaseShapeOnGrid* shape : std::exchange(_shapeItems, {})) WzPool::DeSpawn(shape);
}

void GridController::InitMatrix(Vec2Int gridSize) {
    const SOBattleData& data = *SOBattleData::Instance();
    _layout = {gridSize, data.spaceSlot + data.spacePerSlot};
    // Centres the columns on x: five of them at pitch 1 span 4 * 0.866 = 3.46, so the holder
    // stands at -1.73 and the last column at +1.73.
    gridHolder->SetLocalPosition({-_layout.CenterOf({gridSize.x - 1, 0}).x / 2, data.baseY});

    _gridSlot.assign(gridSize.x, {});
    for (int x = 0; x < gridSize.x; ++x) {
        for (int y = 0; y < _layout.RowsOf(x); ++y) {
            GridNode* node = WzPool::Spawn(nodePrefab, gridHolder);
            node->Init(x, y, data.spaceSlot);
            node->GetTransform().SetPosition(GridToWorld(x, y, data.spaceSlot, data.spacePerSlot));
            node->GetObject().SetName(fmt::format("Node_x={}_y={}", x, y));
            _gridSlot[x].push_back({x, y, node});
            _slotItems.push_back(node);
        }
    }
}

void GridController::InitClock() {
    const SOClockItem& data = *SOPlayerData::Instance()->GetClockItem(ClockItemType::Small);
    const Vec2Int cell = SOBattleData::Instance()->posInitClock;
    BaseItem& clock = *WzPool::Spawn(data.itemMono, itemHolder);
    clock.Init(data);
    // The clock must stand on its cell before GetCurrentNodes, which finds the cells from where
    // the shape's parts are in the world.
    clock.GetTransform().SetPosition(_gridSlot.at(cell.x).at(cell.y).node->GetTransform().Position());

    BaseShapeOnGrid& shape = clock.CurrentShape();
    shape.SetLockDrag();
    PlaceItem(GetCurrentNodes(shape), shape, cell, false);
}

bool GridController::IsDragging() const {
    return dragDrop->IsHaveHadItem();
}

bool GridController::IsMaxTowClock() const {
    // The first clock counts too: with maxClock at 3, two more reach the limit.
    return static_cast<float>(std::ranges::count_if(_shapeItems, &BaseShapeOnGrid::IsClock)) >= maxClock;
}

Vec2 GridController::GridToWorld(int x, int y, float nodeSize, float spacing) const {
    return gridHolder->Position() + HexLayout{_layout.size, nodeSize + spacing}.CenterOf({x, y});
}

std::optional<Vec2Int> GridController::WorldToGrid(Vec2 worldPos) const {
    return _layout.CellAt(worldPos - gridHolder->Position());
}

GridNode* GridController::GetNode(int x, int y) const {
    // The bounds test has to come first, as _gridSlot is indexed unchecked and its odd columns are
    // shorter.
    return _layout.Contains({x, y}) ? _gridSlot[x][y].node : nullptr;
}

GridNode* GridController::GetNode(Vec2 worldPos) const {
    const std::optional<Vec2Int> cell = WorldToGrid(worldPos);
    return cell ? GetNode(*cell) : nullptr;
}

GridNodes GridController::GetCurrentNodes(const BaseShapeOnGrid& currentShape) const {
    GridNodes nodes;
    // Off-board positions stay in the list as null, so entry i still belongs to the shape's
    // position i.
    for (const Vec2 position : currentShape.PosNode()) nodes.push_back(GetNode(position));
    return nodes;
}

GridNodes GridController::GetCurrentNodes(Vec2 pos, const BaseShapeOnGrid& currentShape) const {
    const float step = SOBattleData::Instance()->spaceSlot;
    GridNodes nodes;
    for (const Vec2Int offset : currentShape.nodeOnItem) nodes.push_back(GetNode(pos + Vec2(offset) * step));
    return nodes;
}

void GridController::AddGearItem(BaseShapeOnGrid& shape) {
    // A shape moved within the board is still listed, and keeps its place in the order instead of
    // being added twice.
    if (std::ranges::find(_shapeItems, &shape) == _shapeItems.end()) _shapeItems.push_back(&shape);
}

void GridController::RemoveGearItem(const BaseShapeOnGrid& shape) {
    std::erase(_shapeItems, &shape);
}

void GridController::SpawnFeed(Vec2 pos) const {
    WzPool::Spawn(feed, pos + kFeedOffset, 0, BattleController::Instance().VfxHolder());
}

void GridController::Describe(Fields& fields) {
    fields("dragDrop", dragDrop);
    fields("itemHolder", itemHolder);
    fields("shopItem", shopItem);
    fields.Required("maxClock", maxClock);
    fields("feed", feed);
    fields("nodePrefab", nodePrefab);
    fields("gridHolder", gridHolder);
}

void GridController::Check(Checker& checker) const {
    CheckBoardItems(checker);
}

void GridController::OnEnable() {
    Listen(BattleController::OnStartBattle(), &GridController::OnStartBattle);
}

}  // namespace tuskwatch
