/*
 * Adds the core classes, among them the data registry, the routine host, the pools and the timers,
 * to the type registry that the caller passes in.
 */
#include "core/CoreTypes.h"

#include "core/Executors.h"
#include "core/ObjectFinder.h"
#include "core/assets/AddressableDataHolder.h"
#include "core/assets/AtlasLoader.h"
#include "core/assets/SceneLoader.h"
#include "core/components/AutoDisable.h"
#include "core/components/AutoRotateObject.h"
#include "core/components/DontDestroyOnLoadGameObject.h"
#include "core/components/FPS_Counter.h"
#include "core/components/ScreenshotCapture.h"
#include "core/models/ModelContainer.h"
#include "core/pool/WzPoolers.h"
#include "core/time/WzTimer.h"
#include "core/utils/ExecuteOnMainThread.h"
#include "core/utils/WzLogger.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

// A new core class that has to be found through `Types` needs an entry here. `Add` takes one class
// or several, and the function keeps no state of its own.
void RegisterCoreTypes(Types& types) {
    types.Add<AddressableDataHolder>();
    types.Add<Executors>();
    types.Add<ObjectFinder>();
    types.Add<WzPoolers>();
    types.Add<AtlasLoader, SceneLoader, ModelContainer, WzTimerController, ExecuteOnMainThread, WzLogger>();
    types.Add<AutoDisableObject, AutoDisableObjectWithFade, AutoDisableWithEffect, AutoRotateObject>();
    types.Add<DontDestroyOnLoadGameObject, FPS_Counter, ScreenshotCapture>();
}

}  // namespace tuskwatch
