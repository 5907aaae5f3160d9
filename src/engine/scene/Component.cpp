/*
 * Moves a component between stopped and running as its flags and its object change. `SetEnabled`
 * and `Destroy` set their flag first, then let `Reconcile` compare the state that is due with
 * `_running` and call the hooks.
 */
#include "engine/scene/Component.h"

#include "engine/flow/RoutineScheduler.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

LayoutRect& Component::GetRect() const {
    return _object->GetRect();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Reconcile();
}

void Component::Destroy() {
    if (std::exchange(_doomed, true)) return;
    StopAllRoutines();
    Reconcile();
    Scenes::Get()._doomedComponents.push_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _doomed) return {};
    const RoutineHandle handle = RoutineScheduler::Get().Add(std::move(routine), *this);
    if (_routines.size() == _routines.capacity()) std::erase_if(_routines, std::not_fn(&RoutineHandle::IsRunning));
    // Listed before its first stretch runs, so that a `StopAllRoutines` called from within it
    // reaches it too.
    _routines.push_back(handle);
    RoutineScheduler::Resume(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

void Component::Reconcile() {
    if (_object->IsActive() && !_awake && !_doomed) {
        _awake = true;
        Guarded(this, [this] { Awake(); });
    }
    // Worked out after `Awake`, which may have disabled or destroyed the component.
    const bool shouldRun = _object->IsActive() && _enabled && !_doomed;
    if (shouldRun == _running) return;

    // Set before the hooks, so that a nested call from one of them compares with the new state and
    // does not repeat the hook.
    _running = shouldRun;
    if (_running) {
        Scenes::Get().OnRunning(*this);
        Guarded(this, [this] { OnEnable(); });
        // It may have hidden itself halfway through and gone on to listen.
        if (!_running) StopListening();
    } else {
        Scenes::Get().OnStopped(*this);
        StopListening();
        Guarded(this, [this] { OnDisable(); });
    }
}

void Component::StopListening() {
    for (Connection& connection : _connections) connection.Disconnect();
    _connections.clear();
}

}  // namespace tuskwatch
