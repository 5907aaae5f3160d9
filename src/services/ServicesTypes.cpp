#include "services/ServicesTypes.h"

#include "engine/scene/Types.h"
#include "services/ads/AdsManager.h"

namespace tuskwatch {

void RegisterServicesTypes(Types& types) {
    types.Add<AdsManager>();
}

}  // namespace tuskwatch
