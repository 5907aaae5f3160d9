/*
 * Holds the game's state in slots numbered by type and runs each frame as a series of phases.
 * `Adopt` files a piece of state both in its slot and in a list by age, `On` adds a step to a
 * phase, and `Frame` runs the phases in order. The destructor empties the list from its newest
 * end.
 */
#include "engine/scene/Runtime.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/flow/Guard.h"
#include "engine/flow/Time.h"
#include "engine/scene/Scenes.h"

namespace tuskwatch {

Runtime::Runtime(Device device, std::shared_ptr<ContentSource> content, LogSink log)
    : _device(std::move(device)), _content(std::move(content)), _log(std::move(log)) {
    if (_current) throw std::logic_error("there is a runtime already");
    // Set before the two systems are made, because the constructor of `Scenes` asks for `Current`.
    _current = this;
    Local<Time>();
    Local<Scenes>();
}

Runtime::~Runtime() {
    Scenes::Get().DestroyAll();
    Run(Phase::Commit);
    while (!_owned.empty()) {
        const Owned newest = _owned.back();
        _owned.pop_back();
        newest.destroy(newest.state);
        if (_slots[newest.slot] == newest.state) _slots[newest.slot] = nullptr;
    }
    _current = nullptr;
}

Runtime& Runtime::Current() {
    if (!_current) throw std::logic_error("there is no runtime");
    return *_current;
}

size_t Runtime::NewSlot() {
    static size_t count = 0;
    return count++;
}

void Runtime::Adopt(size_t slot, void* state, void (*destroy)(void*)) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    // A second `Emplace` of the same type takes over the slot; the earlier state stays alive in
    // `_owned` until the runtime ends.
    _slots[slot] = state;
    _owned.push_back({slot, state, destroy});
}

void Runtime::On(Phase phase, std::function<void()> step) {
    _steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Runtime::Frame(double realSeconds) {
    const int fixedTicks = Time::Clocks().Advance(realSeconds);
    using Clock = std::chrono::steady_clock;
    Clock::time_point began = Clock::now();
    for (size_t index = 0; index < _steps.size(); ++index) {
        const auto phase = static_cast<Phase>(index);
        for (int runs = phase == Phase::FixedTick ? fixedTicks : 1; runs > 0; --runs) Run(phase);
        const Clock::time_point ended = Clock::now();
        _phaseSeconds[index] = std::chrono::duration<double>(ended - std::exchange(began, ended)).count();
    }
}

void Runtime::Run(Phase phase) {
    // By index: a step may make a system, which adds a step.
    const auto& steps = _steps[static_cast<size_t>(phase)];
    // The size is read anew on each turn, so a step added to the running phase still runs in this
    // pass. Appending to a deque leaves the running step where it is.
    for (size_t i = 0; i < steps.size(); ++i) Guarded(nullptr, steps[i]);
}

}  // namespace tuskwatch
