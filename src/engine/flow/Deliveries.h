#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// The one queue through which loads and requests finish, so that they do so in the order they were asked for.
class Deliveries {
public:
    Deliveries();

    /// From the next frame on, calls `tryToFinish` once a frame until it returns true.
    static void Add(std::function<bool()> tryToFinish) {
        Runtime::Local<Deliveries>()._waiting.push_back(std::move(tryToFinish));
    }

private:
    void Deliver();

    std::vector<std::function<bool()>> _waiting;
};

}  // namespace tuskwatch
