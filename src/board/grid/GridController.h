#pragma once

#include <optional>
#include <vector>

#include "board/grid/GridNode.h"
#include "board/grid/HexLayout.h"
#include "core/singleton/MonoSingleton.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class DragDrop;
class ShopItem;

/// An entry of the board's cell table.
struct Node {
    int x = 0;
    int y = 0;
    GridNode* node = nullptr;
};

/// The board: builds it for each battle, knows the shapes on it and resolves what is dropped there.
class GridController : public MonoSingleton<GridController> {
public:
    Ref<DragDrop> dragDrop;
    Ref<Transform> itemHolder;
    Ref<ShopItem> shopItem;
    float maxClock = 0;  ///< with this many clocks on the board, the shop offers no more
    Template<> feed;     ///< the effect on a token that is fired
    Template<GridNode> nodePrefab;
    Ref<Transform> gridHolder;  ///< stands on the centre of cell (0, 0)

    /// An empty board of that size, but for the locked first clock.
    void Init(Vec2Int gridSize);

    Transform& ItemHolder() const { return *itemHolder; }
    ShopItem& GetShopItem() const { return *shopItem; }
    /// The shapes on the board, in the order they came.
    const std::vector<BaseShapeOnGrid*>& ShapeItems() const { return _shapeItems; }
    /// Column by column.
    const GridNodes& Cells() const { return _slotItems; }
    bool IsDragging() const;
    bool IsMaxTowClock() const;

    Vec2 GridToWorld(int x, int y, float nodeSize, float spacing) const;
    std::optional<Vec2Int> WorldToGrid(Vec2 worldPos) const;
    /// Null off the board.
    GridNode* GetNode(int x, int y) const;
    GridNode* GetNode(Vec2Int gridPos) const { return GetNode(gridPos.x, gridPos.y); }
    GridNode* GetNode(Vec2 worldPos) const;
    /// The cells under the shape where it is now.
    GridNodes GetCurrentNodes(const BaseShapeOnGrid& currentShape) const;
    /// The cells at the shape's offsets from `pos`.
    GridNodes GetCurrentNodes(Vec2 pos, const BaseShapeOnGrid& currentShape) const;

    void AddGearItem(BaseShapeOnGrid& shape);
    void RemoveGearItem(const BaseShapeOnGrid& shape);
    void SpawnFeed(Vec2 pos) const;

    // Drops, in GridDrops.cpp.

    void StartDrag(BaseShapeOnGrid& shape);
    /// Sells, refuses, merges, swaps, places or returns the shape: the first of these that applies.
    void TryPlaceItem(BaseShapeOnGrid& shape);
    /// Each of these three does the deed if it can, and says whether it did.
    bool IsSellGear(BaseShapeOnGrid& shape);
    bool TryMerge(const GridNodes& nodes, BaseShapeOnGrid& shape);
    bool CanSwapItem(const GridNodes& nodes, BaseShapeOnGrid& shape, Vec2Int posPlace);

    bool IsCanPlaceItem(const GridNodes& nodes, const BaseShapeOnGrid& shape) const;
    bool CanPlaceItem(const GridNodes& nodes, const BaseShapeOnGrid& shape) const {
        return IsCanPlaceItem(nodes, shape);
    }
    bool CheckListNodeCanPlaceClock(const GridNodes& nodes, const BaseShapeOnGrid& shape) const;
    /// Snaps the shape's origin, or with `isBaseNode` its anchor, onto `posPlace`. An offer is paid for here.
    void PlaceItem(const GridNodes& nodes, BaseShapeOnGrid& shape, Vec2Int posPlace, bool isBaseNode);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;
    void OnEnable() override;

private:
    void OnStartBattle();
    void Clear();
    void InitMatrix(Vec2Int gridSize);
    void InitClock();
    bool TryLand(BaseShapeOnGrid& shape);
    bool IsOriginOffBoard(const BaseShapeOnGrid& shape) const;
    void Discard(BaseShapeOnGrid& shape);

    HexLayout _layout;
    std::vector<std::vector<Node>> _gridSlot;  ///< by column, then row
    std::vector<BaseShapeOnGrid*> _shapeItems;
    GridNodes _slotItems;
};

}  // namespace tuskwatch
