#include "core/extension/Picks.h"

#include "engine/scene/Runtime.h"

namespace tuskwatch::GameExtension {

Random& Rng() {
    struct Generator {
        Random random{~Runtime::Current().GetDevice().seed};
    };
    return Runtime::Local<Generator>().random;
}

int RandomDau() {
    return Random::Shared().Range(0, 2) == 0 ? 1 : -1;
}

}  // namespace tuskwatch::GameExtension
