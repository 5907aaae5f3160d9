#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/base/Math.h"

namespace tuskwatch {

/// The game did not do what was expected of it, or the lab was asked for something that makes no sense.
class LabFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the current runtime as a person would: it waits, looks and touches, and nothing else.
/// Points are screen points, from the bottom left. Every touch runs the frames that it takes.
class Driver {
public:
    /// Game time after which waiting counts as a stall.
    static constexpr double kPatienceSeconds = 300;

    /// `step` runs one frame.
    explicit Driver(std::function<void()> step) : _step(std::move(step)) {}
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void Frame() const { _step(); }
    void Wait(double seconds) const;
    /// Raises `LabFailure`, naming `what`, when `seconds` pass first.
    void Until(const std::function<bool()>& done, std::string_view what, double seconds = kPatienceSeconds) const;
    /// Until a shown text contains `text`.
    void UntilShown(std::string_view text) const;

    void Press(Vec2 point, int finger = 0) const;
    void Move(Vec2 point, int finger = 0) const;
    void Release(Vec2 point, int finger = 0) const;
    void Tap(Vec2 point) const;
    /// The first button of that name that a tap would reach. Waits a few seconds for one, as for a popup to open.
    void Tap(std::string_view button) const { Tap(Reach(button)); }
    /// The second tap lands on whatever is at that point by then.
    void DoubleTap(std::string_view button) const;
    void Drag(Vec2 from, Vec2 to) const;

private:
    Vec2 Reach(std::string_view button) const;

    std::function<void()> _step;
};

}  // namespace tuskwatch
