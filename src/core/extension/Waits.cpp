#include "core/extension/Waits.h"

#include "core/Executors.h"

namespace tuskwatch::GameExtension {

namespace {

using Callback = std::function<void()>;

template <class Wait>
Routine IEWait(LifeWatch caller, Wait wait, int times, Callback callback) {
    for (int i = 0; i < times; ++i) co_await wait;
    if (callback && !caller.HasEnded()) callback();
}

template <class Wait>
void RunAfter(const Entity* caller, Wait wait, int times, Callback callback) {
    Executors::RunCoroutineWithoutReturn(IEWait(LifeWatch(caller), std::move(wait), times, std::move(callback)));
}

}  // namespace

void TimeOut(const Entity* caller, float seconds, Callback callback) {
    RunAfter(caller, Seconds(seconds), 1, std::move(callback));
}

void WaitNewFrame(const Entity* caller, Callback callback) {
    RunAfter(caller, NextFrame{}, 1, std::move(callback));
}

void WaitNewFrame(const Entity* caller, Callback callback, RoutineHandle& handle) {
    handle = Executors::RunCoroutineWithReturn(IEWait(LifeWatch(caller), NextFrame{}, 1, std::move(callback)));
}

void Wait2NewFrame(const Entity* caller, Callback callback) {
    RunAfter(caller, NextFrame{}, 2, std::move(callback));
}

void WaitEndOfFrame(const Entity* caller, Callback callback) {
    RunAfter(caller, EndOfFrame{}, 1, std::move(callback));
}

void WaitUntil(const Entity* caller, std::function<bool()> predicate, Callback callback) {
    Until wait([life = LifeWatch(caller), predicate = std::move(predicate)] { return life.HasEnded() || predicate(); });
    RunAfter(caller, std::move(wait), 1, std::move(callback));
}

void WaitUntil(std::function<bool()> predicate, Callback callback) {
    WaitUntil(nullptr, std::move(predicate), std::move(callback));
}

}  // namespace tuskwatch::GameExtension
