#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

class BaseShapeOnGrid;

/// Keeps the held shape under the pointer, and has the board resolve it when the pointer lifts.
class DragDrop : public Component {
public:
    static Signal<BaseShapeOnGrid&>& OnStartDrag();
    /// After the drop has been resolved.
    static Signal<>& OnEndDrag();

    BaseShapeOnGrid* CurrentShape() const { return _currentShape; }
    bool IsHaveHadItem() const { return _currentShape != nullptr; }

    void StartDrag(BaseShapeOnGrid& shape);
    void MoveGearItem();
    void EndDrag();
    /// Sends the held shape, if any, back to where it came from.
    void CancelDrag();
    /// Forgets the held shape without ending its drag.
    void SetNullCurrentItem() { _currentShape = nullptr; }

    void OnEnable() override;
    void Update() override;

private:
    BaseShapeOnGrid* _currentShape = nullptr;
    Vec2 _dragOffset{0};
};

}  // namespace tuskwatch
