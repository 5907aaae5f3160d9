#pragma once

#include <vector>

#include "battle/ITargetAble.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

class LineRenderer;
class Material;

/// A bolt that hops through the nearest enemies and damages each as it gets there.
class LightningEffectRenderer : public Component {
public:
    /// The enemies of one bolt, nearest to its start first.
    struct Chain {
        std::vector<TargetHandle> targets;
        std::vector<Vec2> points;  ///< the start, then where each target stood when it was chosen
    };

    float width = 0.1f;
    float noiseAmplitude = 0.2f;  ///< sideways jitter of the inner points
    float noiseFrequency = 1;     ///< its phase step from point to point
    const Material* lineMaterial = nullptr;
    Ref<LineRenderer> lineRenderer;
    Template<> hitVfx;
    float intervalBetweenTargets = 0.1f;  ///< seconds of frame time
    int maxBounces = 5;

    /// Takes the place of a bolt that is still running, unless nothing is in reach.
    void PlayLightning(Vec2 startPos, float dmgPerHit);
    /// Ends the bolt where it is.
    void Stop();
    void ClearLine();

    float Range() const;
    Chain GetNearestTargets(Vec2 startPos) const;
    std::vector<Vec2> ApplyNoiseToPoints(const std::vector<Vec2>& points) const;

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Check(Checker& checker) const override;
    void Awake() override;

private:
    Routine IEBolt(Chain chain, float dmgPerHit);
    void Strike(ITargetAble* target, Vec2 point, float damage) const;

    RoutineHandle _bolt;
};

}  // namespace tuskwatch
