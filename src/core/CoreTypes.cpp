#include "core/CoreTypes.h"

#include "core/Executors.h"
#include "core/ObjectFinder.h"
#include "core/assets/AddressableDataHolder.h"
#include "core/pool/WzPoolers.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void RegisterCoreTypes(Types& types) {
    types.Add<AddressableDataHolder>();
    types.Add<Executors>();
    types.Add<ObjectFinder>();
    types.Add<WzPoolers>();
}

}  // namespace tuskwatch
