#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace tuskwatch {

/// Ends the process when one stretch of watched work takes too long: an endless loop must fail, not hang.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience);

    template <class Work>
    void Watch(Work&& work) {
        const Stretch stretch(_marks);
        work();
    }

private:
    struct Stretch {
        explicit Stretch(std::atomic<uint64_t>& counter) : marks(counter) { ++marks; }
        ~Stretch() { ++marks; }
        std::atomic<uint64_t>& marks;
    };

    std::atomic<uint64_t> _marks = 0;  ///< odd during a stretch
    std::jthread _thread;
};

}  // namespace tuskwatch
