/*
 * Samples a counter from a background thread once per patience interval, and aborts the process
 * when both ends of an interval show the same odd value.
 */
#include "lab/Watchdog.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <fmt/core.h>

namespace tuskwatch {

Watchdog::Watchdog(std::chrono::seconds patience)
    : _thread([this, patience](std::stop_token stop) {
          std::mutex mutex;
          std::unique_lock lock(mutex);
          std::condition_variable_any alarm;
          while (!stop.stop_requested()) {
              const uint64_t before = _marks;
              const bool stopped = alarm.wait_for(lock, stop, patience, [&] { return stop.stop_requested(); });
              // From 7 to 7 one stretch filled the whole interval; from 7 to 9 another has begun,
              // and 8 means that nothing was running.
              if (stopped || before % 2 == 0 || before != _marks) continue;
              fmt::print(stderr, "Stalled: one frame has run for more than {} seconds.\n", patience.count());
              std::abort();
          }
      }) {}

}  // namespace tuskwatch
