/*
 * Follows one press from start to end and sends its events to handlers found by walking up from
 * the object that was hit. `Press` records in `_gesture` who gets the release, the click and the
 * drag; `Move` turns the press into a drag once it has gone far enough; `Release` empties the
 * gesture and sends what is still due. Because the receivers are settled at the press, release and
 * drag events reach them wherever the pointer is by then.
 */
#include "engine/input/EventSystem.h"

#include "engine/input/PointerTargets.h"
#include "engine/render/Camera.h"

namespace tuskwatch {
namespace {

/// How far a press must move to become a drag, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.02f;

template <class Handler>
std::vector<Ref<Component>> RunningHandlers(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
    }
    return handlers;
}

template <class Handler>
Object* NearestWith(Object* object) {
    for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (!RunningHandlers<Handler>(at->GetObject()).empty()) return &at->GetObject();
    }
    return nullptr;
}

/// Every handler that was running is told, even when an earlier one hides the object: a button that closes its own
/// popup must not keep the click from the others.
template <class Handler, class... Args>
void Send(const Object* object, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!object) return;
    for (const Ref<Component>& handler : RunningHandlers<Handler>(*object)) {
        // The list was taken before the first call, so a handler may be gone by its turn.
        if (handler) Guarded(handler, [&] { (dynamic_cast<Handler&>(*handler).*method)(args...); });
    }
}

}  // namespace

Object* EventSystem::ReachedAt(Vec2 point) {
    Object* hit = PointerTargets::Get().HitAt(point).object;
    Object* clicked = NearestWith<IPointerClickHandler>(hit);
    return clicked ? clicked : NearestWith<IPointerDownHandler>(hit);
}

void EventSystem::Press(Vec2 point) {
    const PointerHit hit = PointerTargets::Get().HitAt(point);
    // Stored before `EventAt` is called below, since that converts the point through the gesture's
    // camera.
    _gesture = {point, hit.camera, NearestWith<IPointerUpHandler>(hit.object),
                NearestWith<IPointerClickHandler>(hit.object), NearestWith<IDragHandler>(hit.object)};
    // Cleared before any handler runs, so that a selection made by one of them stays.
    _selected = nullptr;
    Send(_gesture.toDrag, &IDragHandler::OnDragPossible);
    Send(NearestWith<IPointerDownHandler>(hit.object), &IPointerDownHandler::OnPointerDown, EventAt(point));
}

void EventSystem::Move(Vec2 point) {
    if (!_gesture.toDrag) return;
    const PointerEvent event = EventAt(point);
    if (!_gesture.dragging) {
        const Vec2Int screen = Runtime::Current().GetDevice().screen;
        // On a screen of 1080 by 1920 the press must get 21.6 pixels away from its start.
        if (glm::distance(point, _gesture.start) < kDragThreshold * std::min(screen.x, screen.y)) return;
        _gesture.dragging = true;
        _gesture.toClick = nullptr;
        // The exchange leaves nobody to release, so `Release` does not send a second pointer-up at
        // the end of the drag.
        Send(std::exchange(_gesture.toRelease, nullptr), &IPointerUpHandler::OnPointerUp, event);
        Send(_gesture.toDrag, &IDragHandler::OnBeginDrag, EventAt(_gesture.start));
    }
    Send(_gesture.toDrag, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Vec2 point, bool mayClick) {
    // Needs the gesture's camera, so it comes before the gesture is emptied.
    const PointerEvent event = EventAt(point);
    const Gesture gesture = std::exchange(_gesture, {});
    // Tested before the pointer-up handlers run, since they may change what lies under the point.
    // Two nulls also count as equal, but `Send` ignores a null object.
    const bool clicks =
        mayClick && gesture.toClick == NearestWith<IPointerClickHandler>(PointerTargets::Get().HitAt(point).object);
    Send(gesture.toRelease, &IPointerUpHandler::OnPointerUp, event);
    if (clicks) Send(gesture.toClick, &IPointerClickHandler::OnPointerClick, event);
    if (gesture.dragging) Send(gesture.toDrag, &IDragHandler::OnEndDrag, event);
}

// Without a camera, as when the press hit nothing, the world position is just the screen point.
PointerEvent EventSystem::EventAt(Vec2 point) const {
    return {point, _gesture.camera ? _gesture.camera->ScreenToWorldPoint(point) : point};
}

}  // namespace tuskwatch
