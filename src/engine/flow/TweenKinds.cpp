/*
 * Builds the concrete tweens out of one class template that pairs a reader with a writer. `Start`
 * makes such a state, launches it and wraps it in a handle; `Begin` then samples the start value
 * through the reader, and `Apply` passes that value and the eased share to the writer. `Whole` and
 * `Axis` bind the pair to a getter and a setter, while `Swing` runs through a list of offsets. The
 * lambdas hold the transform or rect by reference, so they rely on the tween ending when its
 * target is destroyed.
 */
#include "engine/base/Random.h"
#include "engine/flow/Tween.h"
#include "engine/flow/TweenState.h"
#include "engine/scene/LayoutRect.h"

namespace tuskwatch::Tweens {
namespace {

/// Reads a start value when it begins, then hands that and the share of the way to `write`.
template <class Read, class Write>
class ValueTween final : public TweenState {
public:
    ValueTween(const Entity& moved, float seconds, Read read, Write write)
        : TweenState(moved, seconds), _read(std::move(read)), _write(std::move(write)) {}

private:
    void Begin() override { _from = _read(); }
    void Apply(float share) override { _write(_from, share); }

    std::invoke_result_t<Read&> _from{};
    Read _read;
    Write _write;
};

template <class Read, class Write>
Tween Start(const Entity& target, float seconds, Read read, Write write) {
    auto state = std::make_shared<ValueTween<Read, Write>>(target, seconds, std::move(read), std::move(write));
    // The launch gets a copy of the pointer, so the move into the handle has to come after it.
    TweenState::Launch(state);
    return Tween(std::move(state));
}

/// Exactly `to` at the end.
template <class V>
V Mix(V from, V to, float share) {
    // The sum could miss `to` by a rounding error. A share beyond 1 overshoots: from 10 to 20 at
    // 1.1 gives 21.
    return share == 1 ? to : from + (to - from) * share;
}

/// Tweens a vector property.
template <auto Get, auto Set, class T>
Tween Whole(T& target, Vec2 to, float seconds) {
    return Start(
        target, seconds, [&target] { return (target.*Get)(); },
        [&target, to](Vec2 from, float share) { (target.*Set)(Mix(from, to, share)); });
}

/// Tweens one axis of a vector property and leaves the other to others.
template <auto Get, auto Set, class T>
Tween Axis(T& target, int axis, float to, float seconds) {
    return Start(
        target, seconds, [&target, axis] { return (target.*Get)()[axis]; },
        [&target, axis, to](float from, float share) {
            // Read anew at each step, so that another tween can move the other axis meanwhile.
            Vec2 value = (target.*Get)();
            value[axis] = Mix(from, to, share);
            (target.*Set)(value);
        });
}

/// Swings a vector property through `offsets` from its start value, and back to that.
template <auto Get, auto Set>
Tween Swing(Transform& transform, std::vector<Vec2> offsets, float seconds) {
    // A zero at both ends makes the swing leave from the start value and return to it.
    offsets.insert(offsets.begin(), Vec2{0});
    offsets.emplace_back(0);
    const auto write = [&transform, offsets](Vec2 from, float share) {
        // Four offsets make three legs, so a share of 0.5 gives position 1.5: halfway along leg 1.
        const float position = Clamp01(share) * static_cast<float>(offsets.size() - 1);
        // At share 1 the position is the last index, where no leg starts; the cap keeps it on the
        // final leg with `along` at 1.
        const size_t leg = std::min(static_cast<size_t>(position), offsets.size() - 2);
        const float along = Eased(Ease::OutQuad, position - static_cast<float>(leg));
        (transform.*Set)(from + Mix(offsets[leg], offsets[leg + 1], along));
    };
    // Each leg has its own easing, so the timeline as a whole stays linear and all legs take
    // equally long.
    return Start(
               transform, seconds, [&transform] { return (transform.*Get)(); }, write)
        .SetEase(Ease::Linear);
}

/// One strength for each swing before the return, from 1 downwards.
std::vector<float> FadingStrengths(int vibrato, float seconds) {
    // A vibrato of 10 over 0.5 seconds makes 5 legs and the strengths 1, 0.8, 0.6 and 0.4; the
    // fifth leg is the return. At least 2 legs leave one swing out and back.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<float> strengths;
    for (int i = 0; i + 1 < legs; ++i) strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(legs));
    return strengths;
}

// Measures the whole line first, then uses up the share of that length leg by leg. From (0, 0)
// through (3, 0) and (3, 1) the length is 4, so a share of 0.5 leaves 2 to go and ends at (2, 0).
// Shares outside 0 to 1 stop at the ends.
Vec2 PointAlong(Vec2 start, const std::vector<Vec2>& points, float share) {
    float length = 0;
    Vec2 at = start;
    for (const Vec2 point : points) length += glm::distance(std::exchange(at, point), point);
    if (share >= 1) return at;

    float left = length * std::max(share, 0.0f);
    at = start;
    for (const Vec2 point : points) {
        const float leg = glm::distance(at, point);
        // The strict comparison passes over legs of no length, which would otherwise divide by
        // zero.
        if (left < leg) return Mix(at, point, left / leg);
        left -= leg;
        at = point;
    }
    // Reached when there are no points, when no leg has any length, or when rounding leaves a
    // little over after the last leg.
    return at;
}

// An `auto` template parameter cannot choose among overloads, so the cast fixes the signature.
constexpr auto kSetScale = static_cast<void (Transform::*)(Vec2)>(&Transform::SetLocalScale);

}  // namespace

Tween Custom(const Entity& target, float seconds, Action begin, std::function<void(float)> apply) {
    const auto read = [begin = std::move(begin)] {
        if (begin) begin();
        // `ValueTween` stores what its reader returns, so this cannot be void; the writer ignores
        // the value.
        return true;
    };
    return Start(target, seconds, read, [apply = std::move(apply)](bool, float share) { apply(share); });
}

Tween Number(const Entity& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Custom(target, seconds, nullptr, [=](float share) { apply(Mix(from, to, share)); });
}

// The wait itself applies nothing. The callback is the tween's completion, so killing the tween
// also cancels the call.
Tween DelayedCall(const Entity& target, float seconds, Action callback) {
    return Custom(target, seconds, nullptr, [](float) {}).OnComplete(std::move(callback));
}

Tween Move(Transform& transform, Vec2 to, float seconds) {
    return Whole<&Transform::Position, &Transform::SetPosition>(transform, to, seconds);
}

Tween MoveY(Transform& transform, float to, float seconds) {
    return Axis<&Transform::Position, &Transform::SetPosition>(transform, 1, to, seconds);
}

Tween LocalMove(Transform& transform, Vec2 to, float seconds) {
    return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, to, seconds);
}

Tween Path(Transform& transform, std::vector<Vec2> points, float seconds) {
    return Start(
        transform, seconds, [&transform] { return transform.Position(); },
        [&transform, points](Vec2 from, float share) { transform.SetPosition(PointAlong(from, points, share)); });
}

Tween Scale(Transform& transform, Vec2 to, float seconds) {
    return Whole<&Transform::LocalScale, kSetScale>(transform, to, seconds);
}

Tween Scale(Transform& transform, float to, float seconds) {
    return Scale(transform, Vec2{to}, seconds);
}

Tween Rotate(Transform& transform, float degrees, float seconds) {
    return Start(
        transform, seconds, [&transform] { return transform.Rotation(); },
        [&transform, degrees](float from, float share) {
            // The remainder lies within -180 to 180, which moves the start to the equal angle
            // nearest the goal. From 350 to 10 it is -20, so the tween runs from -10 to 10 rather
            // than back through 340 degrees.
            transform.SetRotation(Mix(degrees + std::remainder(from - degrees, 360.0f), degrees, share));
        });
}

Tween RotateBy(Transform& transform, float degrees, float seconds) {
    // The angle is added without wrapping, so 720 makes two full turns.
    return Start(
        transform, seconds, [&transform] { return transform.LocalRotation(); },
        [&transform, degrees](float from, float share) { transform.SetLocalRotation(from + degrees * share); });
}

Tween PunchScale(Transform& transform, Vec2 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    for (const float strength : FadingStrengths(vibrato, seconds)) {
        // Even swings go along the punch and odd ones against it. Strengths of 1, 0.8 and 0.6 with
        // an elasticity of 0.5 give the factors 1, -0.4 and 0.6.
        offsets.push_back(punch * strength * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return Swing<&Transform::LocalScale, kSetScale>(transform, std::move(offsets), seconds);
}

Tween ShakePosition(Transform& transform, float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    // The jolts are drawn here, when the tween is made, so each loop repeats the same ones.
    Random& random = Random::Cosmetic();
    float angle = random.Range(0.0f, 360.0f);
    std::vector<Vec2> offsets;
    for (const float fading : FadingStrengths(vibrato, seconds)) {
        offsets.push_back(DirectionOf(angle) * strength * (fadeOut ? fading : 1));
        // With a `randomness` of 0 the jolts go back and forth along one line.
        angle += 180 + random.Range(-randomness, randomness);
    }
    return Swing<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, std::move(offsets), seconds);
}

Tween AnchorMoveX(LayoutRect& rect, float to, float seconds) {
    return Axis<&LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition>(rect, 0, to, seconds);
}

Tween AnchorMoveY(LayoutRect& rect, float to, float seconds) {
    return Axis<&LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition>(rect, 1, to, seconds);
}

Tween Resize(LayoutRect& rect, Vec2 sizeDelta, float seconds) {
    return Whole<&LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta>(rect, sizeDelta, seconds);
}

}  // namespace tuskwatch::Tweens
