#pragma once

#include "engine/base/Math.h"

namespace tuskwatch {

struct PointerEvent {
    Vec2 position{0};       ///< screen pixels from the bottom left
    Vec2 worldPosition{0};  ///< the same point through the camera that saw the press
};

// A component takes pointer events by deriving from these. An event goes to every running handler of its kind on one
// object: the nearest that has any, from the object that was hit upwards.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when a press that began on it ends, wherever that is, and also when the pointer is lost.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told, after the release, of a press that began and ended on it and did not become a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Takes over a press that has moved some way: whatever was pressed is released, and gets no click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A press that may yet become a drag.
    virtual void OnDragPossible() = 0;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

}  // namespace tuskwatch
