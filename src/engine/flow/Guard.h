#pragma once

#include <exception>

#include "engine/base/Ref.h"

namespace tuskwatch {

/// Logs the exception, with the path of `where` when that is an object, a transform or a component.
void LogException(const Entity* where, const std::exception& error);

/// Runs a hook or callback. An exception that leaves it is logged and ends that call only.
/// `where` must outlive the call, which objects do: they are deleted at the end of the frame.
template <class Call>
void Guarded(const Entity* where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogException(where, error);
    }
}

}  // namespace tuskwatch
