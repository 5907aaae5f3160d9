#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

/// The routine host: what runs on it goes on when the component that asked for it is hidden.
class Executors : public MonoSingleton<Executors> {
public:
    /// Starts a tracked routine, which `StopIEnumerator` can stop.
    static RoutineHandle RunCoroutineWithReturn(Routine routine);
    static void RunCoroutineWithoutReturn(Routine routine);
    /// Ignores a handle that is not tracked.
    static void StopIEnumerator(const RoutineHandle& handle);

    /// Tracked or not.
    void StopAll() { StopAllRoutines(); }

private:
    std::vector<RoutineHandle> _savedCoroutines;
};

}  // namespace tuskwatch
