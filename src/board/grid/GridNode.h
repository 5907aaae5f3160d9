#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseItem;
class BaseShapeOnGrid;
class GridNode;
class ItemUnit;
class Sprite;
class SpriteRenderer;

/// The cells of a shape, its anchor first. An entry is null where the shape is off the board.
using GridNodes = std::vector<GridNode*>;

/// One cell of the board. It is active, and can take a token, only while a shape covers it.
class GridNode : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    const Sprite* canPlace = nullptr;
    const Sprite* canNotPlace = nullptr;

    /// Asks every cell to look again at what covers it.
    static Signal<>& OnUpdateGridNode();

    void Init(int x, int y, float size);

    Vec2Int NodeIndex() const { return _nodeIndex; }
    /// In the order they came onto the board; never a shape that is held.
    const std::vector<BaseShapeOnGrid*>& CurrentShapes() const { return _currentShapes; }
    /// The token on it, or the clock whose centre it is. A held shape keeps its cell.
    BaseItem* CurrentBaseItem() const { return _baseItem; }
    bool IsActiveNove() const { return _activeNode; }
    bool IsHaveShape() const { return !_currentShapes.empty(); }
    bool IsHaveItem() const { return _baseItem != nullptr; }
    bool HaveClock() const { return CountShapeClock() > 0; }
    int CountShapeClock() const;

    /// Whether it holds a token that the shape could swap places with.
    bool CanSpawnItem(const BaseShapeOnGrid& currentShape) const;
    /// The token on it, if that would take `currentItem` in a merge.
    ItemUnit* CanMerge(const ItemUnit& currentItem) const;

    void ActiveNode(bool active);
    void SetDefaultColor();
    void SetCanPlaceColor() { ShowPreview(canPlace); }
    void SetCanNotPlaceColor() { ShowPreview(canNotPlace); }
    void SetCanPlace(bool isCanPlace) { ShowPreview(isCanPlace ? canPlace : canNotPlace); }

    void UpdateGridNode();
    void SetNullShape(const BaseShapeOnGrid& shape);
    void OnStartDrag(BaseShapeOnGrid& shape);

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnEndDrag();
    void ShowPreview(const Sprite* sprite);

    bool _activeNode = false;
    std::vector<BaseShapeOnGrid*> _currentShapes;
    BaseItem* _baseItem = nullptr;
    Vec2Int _nodeIndex{0};
    const Sprite* _defaultSprite = nullptr;
};

}  // namespace tuskwatch
