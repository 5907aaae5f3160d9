#include "lab/Follow.h"

#include "lab/Driver.h"

namespace tuskwatch {

namespace {

/// A hand that points at something still sliding in would send the finger beside it.
constexpr int kStillFrames = 10;
constexpr float kStillPixels = 2;
/// For a drop to glide home, or a tap to open what it opens.
constexpr double kSettleSeconds = 0.5;

bool IsSame(const Hint& one, const Hint& other) {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kStillPixels; };
    if (one.to.has_value() != other.to.has_value()) return false;
    return near(one.at, other.at) && (!one.to || near(*one.to, *other.to));
}

}  // namespace

std::optional<Hint> ShownHint() {
    const TutorialController* tutorial = TutorialController::Existing();
    if (!tutorial || !tutorial->GetObject().IsActive()) return std::nullopt;
    return tutorial->CurrentHint();
}

void FollowHint(const Driver& player) {
    std::optional<Hint> last;
    int stillFrames = 0;
    player.Until(
        [&] {
            const std::optional<Hint> now = ShownHint();
            stillFrames = now && last && IsSame(*now, *last) ? stillFrames + 1 : 0;
            last = now;
            return stillFrames >= kStillFrames;
        },
        "the tutorial's hand");
    if (last->to) {
        player.Drag(last->at, *last->to);
    } else {
        player.Tap(last->at);
    }
    player.Wait(kSettleSeconds);
}

}  // namespace tuskwatch
