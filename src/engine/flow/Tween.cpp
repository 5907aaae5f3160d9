/*
 * Plays tweens once per Tweens phase. TweenPlayer adds the frame's time to each live tween and
 * calls Seek, which works out the loop and the eased share and passes that share to Apply. A
 * sequence is itself a tween whose Apply seeks its steps, so a tween added to one is marked nested
 * and leaves the player's list. Ending a tween marks it first; an update later removes it and
 * drops its callbacks.
 */
#include "engine/flow/Tween.h"

#include <deque>
#include <limits>

#include "engine/flow/Guard.h"
#include "engine/flow/Time.h"
#include "engine/flow/TweenState.h"

namespace tuskwatch {
namespace {

/// Frame times add up a hair short of a duration that they should just fill.
constexpr double kSlack = 1e-5;

/// Advances the live tweens, in the order they were made.
class TweenPlayer {
public:
    TweenPlayer() {
        Runtime::Current().On(Phase::Tweens, [this] { Update(); });
    }
    // A callback can hold a handle to its own tween, a cycle that would keep both alive.
    ~TweenPlayer() {
        for (const auto& tween : live) tween->DropCallbacks();
    }
    static TweenPlayer& Get() { return Runtime::Local<TweenPlayer>(); }

    std::vector<std::shared_ptr<TweenState>> live;

private:
    void Update() {
        const float delta = Time::Delta();
        const float realDelta = Time::RealDelta();
        bool anyGone = false;
        // By index: a callback may make tweens, and those wait for the next update.
        for (size_t i = 0, count = live.size(); i < count; ++i) {
            TweenState& tween = *live[i];
            if (!tween.ended && !tween.nested) Advance(tween, tween.unscaled ? realDelta : delta);
            anyGone |= tween.ended || tween.nested;
        }
        if (!anyGone) return;
        std::erase_if(live, [](const auto& tween) {
            // A nested tween keeps its callbacks, because its sequence goes on playing it.
            if (tween->ended) tween->DropCallbacks();
            return tween->ended || tween->nested;
        });
    }

    static void Advance(TweenState& tween, float seconds) {
        if (!tween.target) return tween.End();
        if (tween.paused) return;
        try {
            // A callback inside Seek may kill the tween, and then onComplete must not run.
            if (!tween.Seek(tween.elapsed += seconds) || tween.ended) return;
            // Ended before the callback runs, so the callback finds the tween inactive. The
            // exception path ends it too, or it could throw again every frame.
            tween.End();
            if (const Action done = std::exchange(tween.onComplete, nullptr)) done();
        } catch (const std::exception& error) {
            tween.End();
            LogException(tween.target, error);
        }
    }
};

class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Entity& owner) : TweenState(owner, 0) { ease = Ease::Linear; }

    void Add(std::shared_ptr<TweenState> tween, bool withLast) {
        // Appending starts at the current end, joining at the last start. Append 1 s, join 2 s,
        // append again: the starts are 0, 0 and 2.
        if (!withLast) _lastStart = duration;
        if (!tween || tween->ended) return;
        tween->nested = true;
        duration = std::max(duration, _lastStart + tween->Length());
        _steps.push_back({_lastStart, std::move(tween)});
    }

    void AddInterval(float seconds) {
        _lastStart = duration;
        duration += std::max(seconds, 0.0f);
    }

    void End() override {
        TweenState::End();
        for (const Step& step : _steps) step.tween->End();
    }

    void DropCallbacks() override {
        TweenState::DropCallbacks();
        for (const Step& step : _steps) step.tween->DropCallbacks();
    }

private:
    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
        bool done = false;
    };

    void Apply(float share) override {
        const float time = share * duration;
        for (size_t i = 0; i < _steps.size() && !ended; ++i) {
            Step& step = _steps[i];
            if (step.done || step.tween->ended || time + kSlack < step.start) continue;
            if (!step.tween->target) return End();
            // At the full share the step gets its exact length, so rounding cannot leave it short.
            step.done = step.tween->Seek(share == 1 ? step.tween->Length() : time - step.start);
            // Called in place and neither moved out nor followed by End, since a looping sequence
            // plays the step again.
            if (step.done && !step.tween->ended && step.tween->onComplete) step.tween->onComplete();
        }
    }

    void Restart() override {
        // Backwards, so that where several steps change the same value, the earliest one restores
        // its start last.
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) {
            step->done = false;
            if (step->tween->target && !step->tween->ended) step->tween->Rewind();
        }
    }

    std::deque<Step> _steps;  ///< stay in place while a callback appends
    float _lastStart = 0;
};

SequenceState* Timeline(const std::shared_ptr<TweenState>& state) {
    return state && !state->ended ? dynamic_cast<SequenceState*>(state.get()) : nullptr;
}

}  // namespace

void TweenState::Launch(std::shared_ptr<TweenState> state) {
    TweenPlayer::Get().live.push_back(std::move(state));
}

float TweenState::Length() const {
    // An endless tween gets a length that playing time does not reach in practice.
    return loops == Tween::kForever ? std::numeric_limits<float>::max() : duration * static_cast<float>(loops);
}

bool TweenState::Seek(double time) {
    // Begin waits for the first seek, which for a sequence's step is when its turn comes.
    if (!std::exchange(_begun, true)) Begin();
    const bool atEnd = time + kSlack >= Length();
    int loop = 0;
    // With duration 2 and 3 loops, time 5 is loop 2 at progress 0.5. At time 6 the division would
    // give 3, so the end is held to loop 2 at progress 1.
    if (loops != 1 && duration > 0) loop = atEnd ? loops - 1 : static_cast<int>(time / duration);
    if (std::exchange(_loop, loop) != loop && loopType == LoopType::Restart) {
        // Finishes the old loop before starting over, so that a sequence still runs the steps it
        // had left.
        Apply(1);
        Restart();
    }

    float progress = atEnd || duration == 0 ? 1 : static_cast<float>(time - double{duration} * loop) / duration;
    // Turned round before easing, so the way back retraces the same curve: 2.5 s into 2 s loops
    // gives 0.25, then 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    Apply(Eased(ease, progress));
    if (onUpdate && !ended) onUpdate();
    return atEnd;
}

void TweenState::Rewind() {
    // A tween that has not begun has changed nothing that needs putting back.
    if (!_begun) return;
    _loop = 0;
    Apply(0);
    Restart();
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_state) {
        // Any negative count means forever, and 0 plays once.
        _state->loops = count < 0 ? kForever : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (_state) _state->unscaled = unscaled;
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    // An ended tween may have left the player already, and nothing would then drop the callback.
    if (IsActive()) _state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (IsActive()) _state->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() const {
    if (_state) _state->paused = true;
}

void Tween::Play() const {
    if (_state) _state->paused = false;
}

void Tween::Kill() const {
    if (_state) _state->End();
}

bool Tween::IsActive() const {
    return _state && !_state->ended && _state->target;
}

const Sequence& Sequence::Append(const Tween& tween) const {
    if (SequenceState* timeline = Timeline(_state)) timeline->Add(tween._state, false);
    return *this;
}

const Sequence& Sequence::Join(const Tween& tween) const {
    if (SequenceState* timeline = Timeline(_state)) timeline->Add(tween._state, true);
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (SequenceState* timeline = Timeline(_state)) timeline->AddInterval(seconds);
    return *this;
}

const Sequence& Sequence::AppendCallback(Action callback) const {
    // The check also guarantees that there is a target to dereference.
    return IsActive() ? Append(Tweens::DelayedCall(*_state->target, 0, std::move(callback))) : *this;
}

namespace Tweens {

Sequence NewSequence(const Entity& target) {
    const auto state = std::make_shared<SequenceState>(target);
    TweenState::Launch(state);
    return Sequence(state);
}

void Kill(const Entity& target) {
    for (const auto& tween : TweenPlayer::Get().live) {
        // Leaves `live` itself unchanged, so this can be called from a callback during an update.
        // Nested tweens are left to their sequence.
        if (tween->target.Get() == &target && !tween->nested) tween->End();
    }
}

void SetCapacity(int tweens, int sequences) {
    TweenPlayer::Get().live.reserve(tweens + sequences);
}

size_t LiveCount() {
    // Ended and nested tweens stay in the list until the next update, so they are skipped here.
    return std::ranges::count_if(TweenPlayer::Get().live,
                                 [](const auto& tween) { return !tween->ended && !tween->nested; });
}

}  // namespace Tweens

}  // namespace tuskwatch
