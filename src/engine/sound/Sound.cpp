/*
 * Advances the clock shared by audio sources by `Time::RealDelta()` in each `Deliver` phase.
 */
#include "engine/sound/Sound.h"

#include "engine/flow/Time.h"

namespace tuskwatch {

Sound::Sound() {
    Runtime::Current().On(Phase::Deliver, [this] { _now += Time::RealDelta(); });
}

}  // namespace tuskwatch
