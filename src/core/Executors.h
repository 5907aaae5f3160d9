#pragma once

#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

/// The routine host: what runs on it goes on when the component that asked for it is hidden.
/// Each static operation goes through `Instance`, so the first use makes a host when no scene has one.
class Executors : public MonoSingleton<Executors> {
public:
    /// Starts a tracked routine, which `StopIEnumerator` can stop.
    static RoutineHandle RunCoroutineWithReturn(Routine routine) {
        return Instance().RunCoroutineWithReturn_(std::move(routine));
    }
    static void RunCoroutineWithoutReturn(Routine routine) {
        Instance().RunCoroutineWithoutReturn_(std::move(routine));
    }
    /// Ignores a handle that is not tracked.
    static void StopIEnumerator(const RoutineHandle& handle) { Instance().StopIEnumerator_(handle); }

    RoutineHandle RunCoroutineWithReturn_(Routine routine);
    void RunCoroutineWithoutReturn_(Routine routine) { StartRoutine(std::move(routine)); }
    void StopIEnumerator_(const RoutineHandle& handle);
    /// Tracked or not; the tracked list stays as it is.
    void StopAll() { StopAllRoutines(); }

    /// The tracked routines, in start order: those still running, and those that ended since the last tracked start.
    const std::vector<RoutineHandle>& SavedCoroutines() const { return _savedCoroutines; }

private:
    std::vector<RoutineHandle> _savedCoroutines;
};

}  // namespace tuskwatch
