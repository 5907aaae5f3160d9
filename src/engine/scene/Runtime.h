#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Names.h"
#include "engine/scene/Device.h"

namespace tuskwatch {

class ContentSource;

/// The steps of a frame, in the order they run.
TUSKWATCH_ENUM(Phase,
               Deliver,  ///< finished loads and requests
               Start,
               FixedTick,  ///< once for every `Time::kFixedDelta` that has passed
               Pointer, Update, Routines, Tweens, Agents, Rigs, Particles, LateUpdate, Layout, Draw, EndOfFrame,
               Destroy,
               Commit  ///< this frame's preference writes, as one transaction
);
constexpr size_t kPhaseCount = static_cast<size_t>(Phase::Commit) + 1;

/// One run of the game. It owns all state: a new runtime on the same save is a restart.
/// There is one at a time, and it lives on the main thread.
class Runtime {
public:
    Runtime(Device device, std::shared_ptr<ContentSource> content, LogSink log = {});
    /// Destroys every object, runs `Phase::Commit` once more, and drops the rest of the state, newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists() { return _current != nullptr; }

    /// The runtime's one `T`, made on first use: the home of whatever would otherwise be static.
    /// A `Tag` tells apart several of one type:
    ///
    ///     static Signal<>& OnEndFight() { return Runtime::Local<Signal<>, struct OnEndFightTag>(); }
    template <class T, class Tag = T>
    static T& Local() {
        if (T* existing = Find<T, Tag>()) return *existing;
        return Emplace<T, Tag>();
    }

    /// The runtime's `T` if it has been made.
    template <class T, class Tag = T>
    static T* Find() {
        const size_t slot = SlotOf<T, Tag>();
        const std::vector<void*>& slots = _current->_slots;
        return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
    }

    /// Makes the runtime's `T` from arguments: how a service is given from outside.
    template <class T, class Tag = T, class... Args>
    static T& Emplace(Args&&... args) {
        T* made = new T(std::forward<Args>(args)...);
        Current().Adopt(SlotOf<T, Tag>(), made, [](void* state) { delete static_cast<T*>(state); });
        return *made;
    }

    /// Has `step` run in that phase of every frame. A system calls this when it is made.
    void On(Phase phase, std::function<void()> step);

    /// Runs one frame, `realSeconds` after the last.
    void Frame(double realSeconds);
    /// How long each phase of the last frame took, in seconds of the wall's clock: where a slow frame went.
    const std::array<double, kPhaseCount>& PhaseSeconds() const { return _phaseSeconds; }

    const Device& GetDevice() const { return _device; }
    ContentSource& GetContentSource() const { return *_content; }
    const LogSink& GetLogSink() const { return _log; }

private:
    struct Owned {
        size_t slot;
        void* state;
        void (*destroy)(void*);
    };

    static size_t NewSlot();
    template <class T, class Tag>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    void Adopt(size_t slot, void* state, void (*destroy)(void*));
    void Run(Phase phase);

    static inline Runtime* _current = nullptr;
    Device _device;
    std::shared_ptr<ContentSource> _content;
    LogSink _log;
    std::vector<void*> _slots;
    std::vector<Owned> _owned;
    std::array<std::deque<std::function<void()>>, kPhaseCount> _steps;
    std::array<double, kPhaseCount> _phaseSeconds{};
};

}  // namespace tuskwatch
