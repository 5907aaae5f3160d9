#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/grid/GridNode.h"
#include "engine/flow/Ease.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class NodeOnItem;
class SortingGroup;

/// The cells that an item takes up, and its handle: this is what the player picks up, drags and drops.
class BaseShapeOnGrid : public Component, public IPointerDownHandler {
public:
    static constexpr float TimeIsClick = 0.2f;  ///< seconds

    /// Set-up references for authoring a shape by hand; the board's own flow reads none of them.
    Template<> spawnPrefab;
    Ref<Transform> spawnParent;
    float spawnZ = 0;
    std::string namePattern = "GridItem_{0}_{1}";

    /// Nothing in the game dispatches or hears it.
    static Signal<std::optional<Vec2Int>>& OnTriggerItem();

    int shapeID = 0;
    Ref<SortingGroup> sortingGroup;   ///< enabled while it is held, to draw it over everything
    std::vector<Vec2Int> nodeOnItem;  ///< cell offsets
    Ref<Transform> visual;
    Ref<Transform> visualCenter;
    std::vector<Ref<SpriteRenderer>> shapeRenderers;  ///< one a cell, the anchor first; they decide what it covers
    std::vector<Ref<SpriteRenderer>> shapeInSiteRenderers;

    /// Makes it a new, movable shape that is on no cell.
    void Init();
    void ClearVisual() {
        _currentNodes.clear();
        _currentNodeBase.reset();
    }
    void ReMoveShape();

    BaseItem& GetBaseItem() const { return *_baseItem; }
    bool IsClock() const;
    float PriceItem() const { return static_cast<float>(PriceSell()); }
    int PriceSell() const;
    int ShapeID() const { return shapeID; }
    void SetID(int id) { shapeID = id; }
    Vec2Int FirstNodeOnItem() const { return nodeOnItem.front(); }
    Transform* VisualCenter() const { return visualCenter; }
    /// The anchor cell's picture.
    Transform& PositionTut() const;
    /// The world position of each cell.
    std::vector<Vec2> PosNode() const;

    /// Empty while it is in the shop. They stay its own while it is held.
    const GridNodes& CurrentNodes() const { return _currentNodes; }
    /// The cell under its origin when it was last let go.
    std::optional<Vec2Int> CurrentNodeBase() const { return _currentNodeBase; }
    bool IsHaveNode() const { return !_currentNodes.empty(); }
    bool Covers(const GridNode& node) const;
    std::vector<Vec2Int> GetID() const;
    void SetCurrentNodes(const GridNodes& nodes) { _currentNodes = nodes; }
    void SetCurrentNodes(GridNode& node) { _currentNodes = {&node}; }
    /// Its cells no longer count it among the shapes that cover them.
    void SetNullNode() const;

    bool IsDragging() const { return _isDragging; }
    bool IsLockDrag() const { return _isLockDrag; }
    bool IsOnClick() const;
    void SetLockDrag() { SetLocked(true); }
    void SetCanDrag(bool canDrag) { _isCanDrag = canDrag; }

    /// Picks it up, if that is allowed now. The event is not read, so a press can be passed on from any camera.
    void OnPointerDown(const PointerEvent&) override;
    virtual void StartDrag();
    /// Moves it there and has the cells under it show whether it fits.
    void Dragging(Vec2 pos);
    bool IsInGrid() const;
    void EndDrag();

    /// Snaps onto the board.
    void SlapPos(Vec2 pos);
    /// Returns to where it was picked up.
    void BackToBase();
    /// It cannot be picked up on the way.
    void GlideTo(Vec2 pos, float seconds, Ease ease, std::function<void()> onArrival = {});

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;
    void OnDisable() override;

private:
    void SetLocked(bool locked);

    BaseItem* _baseItem = nullptr;
    std::vector<NodeOnItem*> _nodeOnItems;
    Vec2 _basePosition{0};
    Vec2 _baseScale{1};
    bool _isDragging = false;
    bool _isCanDrag = true;
    bool _isLockDrag = false;
    std::optional<double> _timeClick;
    GridNodes _currentNodes;
    GridNodes _currentNodesDragging;
    std::optional<Vec2Int> _currentNodeBase;
};

}  // namespace tuskwatch
