/*
 * Turns the screen's width and height ratios to the reference into one scale, and refits the
 * canvas when their blend changes.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Clamp01(match);
    if (auto* canvas = GetObject().GetComponent<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 ratio = Vec2(Runtime::Current().GetDevice().screen) / _referenceResolution;
    // A weighted geometric mean: a 2160 by 2160 screen against 1080 by 2160 has ratios 2 and 1, so
    // a match of 0.5 gives about 1.41.
    return std::pow(ratio.x, 1 - _matchWidthOrHeight) * std::pow(ratio.y, _matchWidthOrHeight);
}

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceResolution", _referenceResolution);
    fields("matchWidthOrHeight", _matchWidthOrHeight);
}

void CanvasScaler::Check(Checker& checker) const {
    checker.Require(_referenceResolution.x > 0 && _referenceResolution.y > 0, "referenceResolution", "is empty");
}

}  // namespace tuskwatch
