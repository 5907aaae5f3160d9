/*
 * Turns a share of time into a share of the way. Eased fixes both ends itself and otherwise picks
 * a curve; Out and InOut derive the other two forms from an "in" curve by mirroring it.
 */
#include "engine/flow/Ease.h"

#include <cmath>
#include <numbers>

namespace tuskwatch {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // Goes a tenth past the end.

// Each curve is written once, as its "in" form.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quint(float t) {
    return t * t * t * t * t;
}
// Negative until t passes overshoot / (overshoot + 1), about 0.63 for kOvershoot, and 1 at t = 1.
float BackBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float Back(float t) {
    return BackBy(kOvershoot, t);
}
// InOut halves the curve and with it the dip, so the larger overshoot brings that back to a tenth.
float HalfBack(float t) {
    return BackBy(kOvershoot * 1.525f, t);
}
float Elastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
}

// Time runs backwards here: `fall` goes from 2.75 down to 0, through arcs that meet at zero. At t
// = 0.5 it is 1.375, which gives 0.25 - 0.015625 = 0.234375.
float Bounce(float t) {
    const float fall = (1 - t) * 2.75f;
    if (fall < 1) return 1 - Quad(fall);
    if (fall < 2) return 0.25f - Quad(fall - 1.5f);
    if (fall < 2.5f) return 0.0625f - Quad(fall - 2.25f);
    return 0.015625f - Quad(fall - 2.625f);
}

using Curve = float (*)(float);
float Out(Curve in, float t) {
    return 1 - in(1 - t);
}
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins the ends exactly: Elastic is slightly off 0 at the start, and Step gets its 1 only from
    // here.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(HalfBack, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(Elastic, t);
    }
    return t;
}

}  // namespace tuskwatch
