/*
 * Carries a shape through press, drag, drop and glide, and remembers the cells it lies on. A press
 * that passes all tests hands the shape to the GridController; Dragging then marks the cells below
 * it, EndDrag drops that drag state, and SlapPos or BackToBase glides it to rest. `_currentNodes`
 * outlives a drag, while `_currentNodesDragging` holds just what is under the shape at the moment.
 * OnLoaded has to run first, as it finds the item and the cell visuals that the other methods use
 * unchecked.
 */
#include "board/grid/BaseShapeOnGrid.h"

#include "board/BoardGuide.h"
#include "board/BoardRules.h"
#include "board/grid/GridController.h"
#include "board/grid/NodeOnItem.h"
#include "board/items/ItemClock.h"
#include "core/pool/WzPool.h"
#include "engine/flow/Time.h"
#include "engine/input/PointerArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "ui/views/UIPopup.h"

namespace tuskwatch {

namespace {

constexpr float kLandingSeconds = 0.15f;

}  // namespace

void BaseShapeOnGrid::Init() {
    // Both the lock and a drag ban may be left from an earlier use of a pooled object.
    _isCanDrag = true;
    SetLocked(false);
    ClearVisual();
    GetTransform().SetLocalScale(1);
    for (NodeOnItem* visual : _nodeOnItems) visual->InitSprite(*_baseItem);
}

void BaseShapeOnGrid::ReMoveShape() {
    // This empties only the shape's own list. SetNullNode reads that list to tell the cells, so it
    // has to be called before this if they are to be told.
    ClearVisual();
    WzPool::DeSpawn(*this);
}

bool BaseShapeOnGrid::IsClock() const {
    return dynamic_cast<const ItemClock*>(_baseItem) != nullptr;
}

int BaseShapeOnGrid::PriceSell() const {
    return _baseItem->Cost();
}

Transform& BaseShapeOnGrid::PositionTut() const {
    // Relies on Check having demanded at least one cell.
    return shapeRenderers.front()->GetTransform();
}

std::vector<Vec2> BaseShapeOnGrid::PosNode() const {
    std::vector<Vec2> positions;
    for (const SpriteRenderer* cell : shapeRenderers) positions.push_back(cell->GetTransform().Position());
    return positions;
}

bool BaseShapeOnGrid::Covers(const GridNode& node) const {
    return std::ranges::find(_currentNodes, &node) != _currentNodes.end();
}

std::vector<Vec2Int> BaseShapeOnGrid::GetID() const {
    std::vector<Vec2Int> indices;
    for (const GridNode* node : _currentNodes) indices.push_back(node->NodeIndex());
    return indices;
}

void BaseShapeOnGrid::SetNullNode() const {
    for (GridNode* node : _currentNodes) node->SetNullShape(*this);
}

bool BaseShapeOnGrid::IsOnClick() const {
    // A press at 10.0 counts as a click until just before 10.2; a shape that was never pressed is
    // not on click.
    return _timeClick && Time::Now() - *_timeClick < TimeIsClick;
}

void BaseShapeOnGrid::SetLocked(bool locked) {
    _isLockDrag = locked;
    // A locked clock lets the press through to a clock that shares the cell.
    for (PointerArea* area : GetObject().GetComponentsInChildren<PointerArea>()) area->SetEnabled(!locked);
}

void BaseShapeOnGrid::OnPointerDown(const PointerEvent&) {
    // Noted before any test, so a press on a locked shape still counts as a click.
    _timeClick = Time::Now();
    // Outside the time for building a popup may be the battle's result, which must stay.
    if (!BoardRules::IsBuildingTime() || GridController::Instance().IsDragging()) return;
    // Popups close even when the shape itself then refuses to be picked up.
    UIPopup::CloseAllPopup();
    if (!_isLockDrag && _isCanDrag && BoardGuide::Current().HaveGearItem(*this)) StartDrag();
}

void BaseShapeOnGrid::StartDrag() {
    _isDragging = true;
    GridController::Instance().StartDrag(*this);
    // BackToBase restores this position and scale.
    _basePosition = GetTransform().Position();
    _baseScale = GetTransform().LocalScale();
    sortingGroup->SetEnabled(true);
}

void BaseShapeOnGrid::Dragging(Vec2 pos) {
    GetTransform().SetPosition(pos);
    // The old marks are taken off before the new cells replace them in the list, or they would
    // stay behind on the board. A null entry stands for a part that is over no cell.
    for (GridNode* node : _currentNodesDragging) {
        if (node) node->SetDefaultColor();
    }

    const GridController& grid = GridController::Instance();
    // Looked up after the move, so that the cells belong to the new position.
    _currentNodesDragging = grid.GetCurrentNodes(*this);
    // One verdict for the whole shape, so all the cells under it show the same mark.
    const bool fits = grid.IsCanPlaceItem(_currentNodesDragging, *this);
    for (GridNode* node : _currentNodesDragging) {
        if (node) node->SetCanPlace(fits);
    }
    // Over the board at the board's own size; elsewhere at the size it was picked up at.
    const bool inGrid = IsInGrid();
    // A shape picked up at scale 0.6 grows to 1 over the board and shrinks to 0.6 again outside
    // it.
    const Vec2 scale = inGrid ? Vec2{1} : _baseScale;
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
    // Drawn over the board, a clock's own cells would cover the marks that say whether it fits there.
    if (IsClock()) {
        for (const NodeOnItem* visual : _nodeOnItems) visual->ShowPicture(!inGrid);
    }
}

bool BaseShapeOnGrid::IsInGrid() const {
    // One part over a cell is enough, even if the rest hangs off the board.
    return std::ranges::any_of(_currentNodesDragging, [](const GridNode* node) { return node != nullptr; });
}

Signal<std::optional<Vec2Int>>& BaseShapeOnGrid::OnTriggerItem() {
    return Runtime::Local<Signal<std::optional<Vec2Int>>, struct OnTriggerItemTag>();
}

void BaseShapeOnGrid::EndDrag() {
    _isDragging = false;
    // Dragging may have hidden a clock's pictures.
    for (const NodeOnItem* visual : _nodeOnItems) visual->ShowPicture(true);
    // IsInGrid is false from here on, so whoever needs the answer has to ask before EndDrag.
    _currentNodesDragging.clear();
    sortingGroup->SetEnabled(false);
    _currentNodeBase = GridController::Instance().WorldToGrid(GetTransform().Position());
}

void BaseShapeOnGrid::SlapPos(Vec2 pos) {
    GlideTo(pos, kLandingSeconds, Ease::InQuad, [this] {
        // Sent on arrival and not at the drop, so listeners find the shape in its final place.
        GridNode::OnUpdateGridNode().Dispatch();
        for (NodeOnItem* visual : _nodeOnItems) visual->TriggerEffect();
    });
}

void BaseShapeOnGrid::BackToBase() {
    GlideTo(_basePosition, kLandingSeconds, Ease::OutQuad, [] { GridNode::OnUpdateGridNode().Dispatch(); });
    // The scale jumps back at once, while the position takes the length of the glide.
    GetTransform().SetLocalScale(_baseScale);
}

void BaseShapeOnGrid::GlideTo(Vec2 pos, float seconds, Ease ease, std::function<void()> onArrival) {
    _isCanDrag = false;
    // An earlier glide still under way would pull the shape towards its own goal.
    Tweens::Kill(GetTransform());
    Tweens::Move(GetTransform(), pos, seconds).SetEase(ease).OnComplete([this, pos, onArrival = std::move(onArrival)] {
        GetTransform().SetPosition(pos);
        // Set before the callback runs, so that a new glide started there can ban dragging again
        // without being overruled.
        _isCanDrag = true;
        if (onArrival) onArrival();
    });
}

void BaseShapeOnGrid::Describe(Fields& fields) {
    fields.Optional("spawnPrefab", spawnPrefab);
    fields.Optional("spawnParent", spawnParent);
    fields.Optional("spawnZ", spawnZ);
    fields.Optional("namePattern", namePattern);
    fields("shapeID", shapeID);
    fields("sortingGroup", sortingGroup);
    fields("nodeOnItem", nodeOnItem);
    fields.Optional("visual", visual);
    fields.Optional("visualCenter", visualCenter);
    fields("shapeRenderers", shapeRenderers);
    fields.Optional("shapeInSiteRenderers", shapeInSiteRenderers);
}

void BaseShapeOnGrid::OnLoaded() {
    // Null when no item sits beside the shape, which Check reports.
    _baseItem = GetObject().GetComponent<BaseItem>();
    _nodeOnItems = GetObject().GetComponentsInChildren<NodeOnItem>();
}

void BaseShapeOnGrid::Check(Checker& checker) const {
    checker.Require(_baseItem != nullptr, "components", "need an item beside the shape");
    // FirstNodeOnItem reads the first entry without a test.
    checker.Require(!nodeOnItem.empty(), "nodeOnItem", "needs a cell offset");
    checker.Require(!shapeRenderers.empty(), "shapeRenderers", "needs a cell");
}

void BaseShapeOnGrid::OnDisable() {
    // A glide that went on in the pool would carry off the object's next life.
    Tweens::Kill(GetTransform());
    // GlideTo lifts its ban only on arrival, so it is lifted here for a shape that is disabled on
    // the way.
    _isCanDrag = true;
}

}  // namespace tuskwatch
