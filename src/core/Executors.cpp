#include "core/Executors.h"

#include <algorithm>

namespace tuskwatch {

RoutineHandle Executors::RunCoroutineWithReturn_(Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    // Most tracked routines end by themselves and are never stopped: without this the list grows all game long.
    std::erase_if(_savedCoroutines, [](const RoutineHandle& saved) { return !saved.IsRunning(); });
    _savedCoroutines.push_back(handle);
    return handle;
}

void Executors::StopIEnumerator_(const RoutineHandle& handle) {
    if (!handle) return;
    const auto tracked = std::ranges::find(_savedCoroutines, handle);
    if (tracked == _savedCoroutines.end()) return;
    // Off the list first: freeing the routine may start another, or free what `handle` lives in.
    const RoutineHandle stopping = *tracked;
    _savedCoroutines.erase(tracked);
    stopping.Stop();
}

}  // namespace tuskwatch
