/*
 * Holds at most one shape and moves it with the pointer on each Update until the pointer is
 * released, when GridController resolves the drop. CancelDrag ends a drag from outside, for
 * instance when the battle ends. Both ways lead through EndDrag, which sends out the end signal.
 */
#include "board/grid/DragDrop.h"

#include "battle/BattleController.h"
#include "battle/CameraController.h"
#include "board/grid/BaseShapeOnGrid.h"
#include "board/grid/GridController.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"

namespace tuskwatch {

namespace {

Vec2 PointerInWorld() {
    return CameraController::MainCamera().ScreenToWorldPoint(Pointer::Position());
}

}  // namespace

Signal<BaseShapeOnGrid&>& DragDrop::OnStartDrag() {
    return Runtime::Local<Signal<BaseShapeOnGrid&>, struct OnStartDragTag>();
}

Signal<>& DragDrop::OnEndDrag() {
    return Runtime::Local<Signal<>, struct OnEndDragTag>();
}

void DragDrop::StartDrag(BaseShapeOnGrid& shape) {
    _currentShape = &shape;
    // Keeps the gap between grip and origin: a shape at x 2 grabbed at x 1.5 stays 0.5 to the
    // right, with no jump.
    _dragOffset = shape.GetTransform().Position() - PointerInWorld();
}

void DragDrop::MoveGearItem() {
    _currentShape->Dragging(PointerInWorld() + _dragOffset);
}

void DragDrop::EndDrag() {
    if (!_currentShape) return;
    // The field is cleared first, so whatever the shape or the signal sets off finds no held
    // shape, and a nested call returns at once.
    std::exchange(_currentShape, nullptr)->EndDrag();
    OnEndDrag().Dispatch();
}

void DragDrop::CancelDrag() {
    if (_currentShape) _currentShape->BackToBase();
    EndDrag();
}

void DragDrop::OnEnable() {
    Listen(BattleController::OnEndBattle(), &DragDrop::CancelDrag);
}

void DragDrop::Update() {
    if (!_currentShape) return;
    if (!Pointer::WasReleased()) {
        MoveGearItem();
        return;
    }
    // It lands where it was last shown, over the cells that showed whether it fits.
    GridController::Instance().TryPlaceItem(*_currentShape);
    EndDrag();
}

}  // namespace tuskwatch
