/*
 * Polls every queued finisher once per Deliver phase.
 */
#include "engine/flow/Deliveries.h"

#include "engine/flow/Guard.h"

namespace tuskwatch {

Deliveries::Deliveries() {
    Runtime::Current().On(Phase::Deliver, [this] { Deliver(); });
}

void Deliveries::Deliver() {
    std::vector<std::function<bool()>> unfinished;
    for (auto& tryToFinish : std::exchange(_waiting, {})) {
        Guarded(nullptr, [&] {
            if (!tryToFinish()) unfinished.push_back(std::move(tryToFinish));
        });
    }
    // Unfinished calls go back ahead of those added during the pass, which keeps the order; one
    // that threw is in neither list.
    _waiting.insert(_waiting.begin(), std::move_iterator(unfinished.begin()), std::move_iterator(unfinished.end()));
}

}  // namespace tuskwatch
