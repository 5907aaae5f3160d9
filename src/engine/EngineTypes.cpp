#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterEngineTypes([[maybe_unused]] Types& types) {}

}  // namespace tuskwatch
