#include "screens/ScreensTypes.h"

#include "engine/scene/Types.h"
#include "screens/startup/LoadingScene.h"

namespace tuskwatch {

void RegisterScreensTypes(Types& types) {
    types.Add<LoadingScene>();
}

}  // namespace tuskwatch
