#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace tuskwatch {

/// Spins a transform clockwise for as long as it is shown.
class AutoRotateObject : public Component {
public:
    float rotateTime = 0;  ///< seconds for a full turn
    Ref<Transform> rotateTrns;
    bool isIgnoreTimeScale = false;

    void Describe(Fields& fields) override;
    void Check(Checker& check) const override;
    void OnEnable() override;
    void OnDisable() override { _rotateSeq.Kill(); }

private:
    Tween _rotateSeq;
};

}  // namespace tuskwatch
