/*
 * Reads the screen's pixels back from the render system.
 */
#include "core/utils/ScreenShot.h"

#include "engine/render/RenderSystem.h"

namespace tuskwatch::GameUtils {

Bitmap TakeScreenShot() {
    return RenderSystem::Get().ReadScreen();
}

}  // namespace tuskwatch::GameUtils
