#pragma once

#include <memory>

#include "engine/flow/Tween.h"

namespace tuskwatch {

/// A tween's timing. A subclass says what it moves.
class TweenState {
public:
    TweenState(const Entity& moved, float seconds) : target(&moved), duration(std::max(seconds, 0.0f)) {}
    virtual ~TweenState() = default;

    /// Hands a new tween to the runtime, which plays it from its next tween update on.
    static void Launch(std::shared_ptr<TweenState> state);

    /// Of all its loops together.
    float Length() const;
    /// Shows the tween as it is `time` after its start. Returns whether it is at its end.
    bool Seek(double time);
    /// Back to its start values, for another loop of the sequence that holds it.
    void Rewind();
    virtual void End() { ended = true; }
    /// Once it has ended and none of them is running. A callback may hold its own tween's handle.
    virtual void DropCallbacks() { onUpdate = onComplete = nullptr; }

    Ref<const Entity> target;
    float duration;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool ended = false;
    bool nested = false;  ///< a sequence drives it
    Action onUpdate;
    Action onComplete;

protected:
    virtual void Begin() {}
    /// `share` is eased, so it may lie outside 0 to 1.
    virtual void Apply(float share) = 0;
    /// A loop is over and the next begins.
    virtual void Restart() {}

private:
    bool _begun = false;
    int _loop = 0;
};

}  // namespace tuskwatch
