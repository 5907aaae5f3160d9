#pragma once

#include "engine/scene/Component.h"

namespace tuskwatch {

/// Sets the frame rate to aim for, keeps the screen awake, and can show how long a frame takes.
class FPS_Counter : public Component {
public:
    bool isUseFRR = true;  ///< whether `frameRateTarget` is applied
    bool isShowFPS = false;
    bool isRequestDontSleep = true;
    int frameRateTarget = 60;
    float deltaTime = 0;  ///< smoothed real seconds a frame, measured while `isShowFPS`

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
};

}  // namespace tuskwatch
