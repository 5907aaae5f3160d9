#pragma once

#include <cstddef>

namespace tuskwatch {

/// Runs `body(i)` for every index below `count` and has finished when it returns. The loops that the game has are
/// far shorter than a thread's wake-up, so the batches run in order on the calling thread.
template <class Body>
void ParallelFor(size_t count, [[maybe_unused]] size_t batchSize, Body&& body) {
    for (size_t i = 0; i < count; ++i) body(i);
}

}  // namespace tuskwatch
