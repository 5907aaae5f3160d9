/*
 * Turns waits and touches into frames of the running game. Game time moves only through Frame, so
 * the waiting loops run frames and look at the clock after each. A touch first tells the Pointer,
 * then runs one frame in which the game can react. Taps by button name go through Reach, which
 * holds the finger back until the button can be hit.
 */
#include "lab/Driver.h"

#include <utility>

#include "engine/flow/Time.h"
#include "engine/input/Pointer.h"
#include "lab/Sight.h"

namespace tuskwatch {

namespace {

constexpr double kButtonPatienceSeconds = 5;
constexpr double kDoubleTapSeconds = 0.08;
constexpr int kDragSteps = 12;
/// Frame times add up with rounding errors, which must not cost a frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void Driver::Wait(double seconds) const {
    // Without the tolerance, a sum of frame times that ends a hair below the target would cost one
    // more frame. Zero seconds run no frame at all.
    for (const double end = Time::RealNow() + seconds - kTimeTolerance; Time::RealNow() < end;) Frame();
}

void Driver::Until(const std::function<bool()>& done, std::string_view what, double seconds) const {
    // Asks `done` before the first frame and before each look at the deadline. A condition that
    // already holds costs no frame, and one that comes true on the last frame still counts.
    for (const double end = Time::RealNow() + seconds; !done(); Frame()) {
        if (Time::RealNow() >= end) throw LabFailure(fmt::format("Stalled: waited {} seconds for {}.", seconds, what));
    }
}

void Driver::UntilShown(std::string_view text) const {
    Until([text] { return Sight::Shows(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::Press(Vec2 point, int finger) const {
    Pointer::Get().Down(finger, point);
    Frame();
}

void Driver::Move(Vec2 point, int finger) const {
    Pointer::Get().Move(finger, point);
    Frame();
}

void Driver::Release(Vec2 point, int finger) const {
    Pointer::Get().Up(finger, point);
    Frame();
}

void Driver::Tap(Vec2 point) const {
    Press(point);
    Release(point);
}

void Driver::DoubleTap(std::string_view button) const {
    const Vec2 point = Reach(button);
    Tap(point);
    Wait(kDoubleTapSeconds);
    Tap(point);
}

Vec2 Driver::Reach(std::string_view button) const {
    // A button that is still sliding in would be gone from under the finger before it lifts.
    std::optional<Vec2> at;
    const auto isInReachAndStill = [&] {
        const std::vector<Sight::ReachableButton> buttons = Sight::Buttons();
        const auto found = std::ranges::find(buttons, button, &Sight::ReachableButton::name);
        // Takes the position of the frame before and clears it, so a button that vanishes for a
        // frame has to prove itself still all over again.
        const std::optional<Vec2> before = std::exchange(at, std::nullopt);
        if (found == buttons.end()) return false;
        at = found->at;
        // Needs two sightings in a row, less than an eighth of the shorter side apart: under 10
        // pixels for a button of 160 by 80. The first sighting alone never passes, so at least one
        // frame runs.
        return before && glm::distance(*before, *at) < std::min(found->rect.Size().x, found->rect.Size().y) / 8;
    };
    Until(isInReachAndStill, fmt::format("a button \"{}\" in reach", button), kButtonPatienceSeconds);
    return *at;
}

void Driver::Drag(Vec2 from, Vec2 to) const {
    Press(from);
    // Starts at step 1, since the press was already at `from`, and the twelfth move lands exactly
    // on `to`. With press and release, a drag takes 14 frames.
    for (int step = 1; step <= kDragSteps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
    Release(to);
}

}  // namespace tuskwatch
