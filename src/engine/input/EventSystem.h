#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

class Camera;

/// Turns what the pointer does into events on the objects under it.
class EventSystem {
public:
    static EventSystem& Get() { return Runtime::Local<EventSystem>(); }

    /// The object that a tap at this screen point would click, or else press; null when it would do nothing.
    static Object* ReachedAt(Vec2 point);

    /// The button that the last press was on, if it was on one.
    Object* SelectedObject() const { return _selected; }
    void SetSelectedObject(Object* object) { _selected = object; }

private:
    friend class Pointer;

    /// Who is waiting for the rest of the current press.
    struct Gesture {
        Vec2 start{0};
        Ref<Camera> camera;
        Ref<Object> toRelease;
        Ref<Object> toClick;
        Ref<Object> toDrag;
        bool dragging = false;
    };

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point, bool mayClick);
    PointerEvent EventAt(Vec2 point) const;

    Gesture _gesture;
    Ref<Object> _selected;
};

}  // namespace tuskwatch
