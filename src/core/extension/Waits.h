#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/flow/Routine.h"

/// Waits that run on the routine host, so they end also when `caller` is hidden: `WaitNewFrame(this, [this] { ... })`.
/// The callback is dropped only when `caller` has been destroyed; one that needs nothing of its caller names none.

namespace tuskwatch::GameExtension {

/// Frame time, whatever the game speed.
void TimeOut(const Entity* caller, float seconds, std::function<void()> callback);
void WaitNewFrame(const Entity* caller, std::function<void()> callback);
/// `Executors::StopIEnumerator(handle)` cancels it.
void WaitNewFrame(const Entity* caller, std::function<void()> callback, RoutineHandle& handle);
void Wait2NewFrame(const Entity* caller, std::function<void()> callback);
void WaitEndOfFrame(const Entity* caller, std::function<void()> callback);
void WaitUntil(const Entity* caller, std::function<bool()> predicate, std::function<void()> callback);
void WaitUntil(std::function<bool()> predicate, std::function<void()> callback);

}  // namespace tuskwatch::GameExtension
