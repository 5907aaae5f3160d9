#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Lets the screen-space canvas on its object be laid out for one resolution and shown on any.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    /// At 0 the canvas is as wide as the reference, at 1 as high.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    /// The canvas is fitted at once.
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels in one canvas unit.
    float ScaleFactor() const;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    Vec2 _referenceResolution{1080, 2160};
    float _matchWidthOrHeight = 0;
};

}  // namespace tuskwatch
