#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/flow/Ease.h"

namespace tuskwatch {

class LayoutRect;
class Transform;
class TweenState;

using Action = std::function<void()>;

enum class LoopType { Restart, Yoyo };

/// Names a running animation of a value. It plays from the next tween update on and takes its start value then.
/// It goes on while its target is hidden and ends when the target is destroyed. An empty or finished handle ignores
/// every call, and a routine can await one.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set; a sequence's timeline is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    void Pause() const;
    void Play() const;
    /// Ends it where it stands; its completion does not run.
    void Kill() const;
    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsDone() const { return !IsActive(); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> _state;
};

/// Tweens, pauses and callbacks on one timeline. It takes over the tweens that it is given, and each of them
/// takes its start value when its turn comes. An empty sequence completes at the next tween update, and a
/// looping one always restarts.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Starts when everything before it has ended.
    const Sequence& Append(const Tween& tween) const;
    /// Starts together with the step appended last.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action callback) const;
};

namespace Tweens {

/// `Kill(target)` kills the sequence, and it ends when `target`, or the target of one of its steps, is destroyed.
Sequence NewSequence(const Entity& target);
/// Kills the tweens and sequences made for `target`; not steps inside another target's sequence.
void Kill(const Entity& target);
/// Makes room for that many; more are possible.
void SetCapacity(int tweens, int sequences);
size_t LiveCount();

/// The general form: `begin` runs when the tween starts, `apply` with the eased share of the way.
Tween Custom(const Entity& target, float seconds, Action begin, std::function<void(float)> apply);
Tween Number(const Entity& target, float from, float to, float seconds, std::function<void(float)> apply);
Tween DelayedCall(const Entity& target, float seconds, Action callback);

Tween Move(Transform& transform, Vec2 to, float seconds);
Tween MoveY(Transform& transform, float to, float seconds);
Tween LocalMove(Transform& transform, Vec2 to, float seconds);
/// From where it stands through the world points, on straight lines at an even pace.
Tween Path(Transform& transform, std::vector<Vec2> points, float seconds);
Tween Scale(Transform& transform, Vec2 to, float seconds);
Tween Scale(Transform& transform, float to, float seconds);
/// To a world rotation, the shorter way round.
Tween Rotate(Transform& transform, float degrees, float seconds);
/// By a local angle, however large.
Tween RotateBy(Transform& transform, float degrees, float seconds);
/// Springs about the scale it starts with. `vibrato` is swings a second; `elasticity` how far it swings back.
Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrato, float elasticity);
/// Rattles about the local position it starts with; each jolt is up to `randomness` degrees off the last one's reverse.
Tween ShakePosition(Transform& transform, float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut);

Tween AnchorMoveX(LayoutRect& rect, float to, float seconds);
Tween AnchorMoveY(LayoutRect& rect, float to, float seconds);
Tween Resize(LayoutRect& rect, Vec2 sizeDelta, float seconds);

/// Any value that can be read and written, from what it is when the tween starts.
template <class Get, class Set, class V>
Tween To(const Entity& target, Get get, Set set, V to, float seconds) {
    const auto from = std::make_shared<V>();
    return Custom(
        target, seconds, [=] { *from = get(); }, [=](float t) { set(*from + (to - *from) * t); });
}

/// A canvas group, an image, a text or a sprite.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
}

/// A filled image.
template <class T>
Tween Fill(T& image, float to, float seconds) {
    return To(
        image, [&image] { return image.FillAmount(); }, [&image](float fill) { image.SetFillAmount(fill); }, to,
        seconds);
}

}  // namespace Tweens

}  // namespace tuskwatch
