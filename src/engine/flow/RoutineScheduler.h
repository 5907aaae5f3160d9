#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// Resumes the routines whose wait is over, in the order they were started.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    static RoutineScheduler& Get() { return Runtime::Local<RoutineScheduler>(); }

    /// Takes the routine without running it, so that its owner can note the handle first.
    RoutineHandle Add(Routine routine, const Entity& owner);
    static void Resume(const RoutineHandle& handle);
    size_t LiveCount() const;

private:
    void ResumeDue(Phase phase);

    std::vector<RoutineHandle> _routines;
};

}  // namespace tuskwatch
