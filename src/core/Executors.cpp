#include "core/Executors.h"

namespace tuskwatch {

RoutineHandle Executors::RunCoroutineWithReturn(Routine routine) {
    Executors& host = Instance();
    const RoutineHandle handle = host.StartRoutine(std::move(routine));
    std::erase_if(host._savedCoroutines, [](const RoutineHandle& saved) { return !saved.IsRunning(); });
    host._savedCoroutines.push_back(handle);
    return handle;
}

void Executors::RunCoroutineWithoutReturn(Routine routine) {
    Instance().StartRoutine(std::move(routine));
}

void Executors::StopIEnumerator(const RoutineHandle& handle) {
    Executors* host = Existing();
    if (host && std::erase(host->_savedCoroutines, handle) > 0) handle.Stop();
}

}  // namespace tuskwatch
