#pragma once

#include "engine/base/Names.h"

namespace tuskwatch {

/// `Step` holds the start until the very end. `Flash` is a single linear ramp.
TUSKWATCH_ENUM(Ease, Linear, Step, Flash, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
               InOutCubic, InQuint, OutQuint, InOutQuint, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
               InElastic, OutElastic, InOutElastic);

/// The share of the way covered at the share `t` of the time: 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tuskwatch
