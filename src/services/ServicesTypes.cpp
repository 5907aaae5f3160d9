/*
 * Adds the ad manager and the notification component to the given `Types`, the latter together
 * with `NotifyUtils`.
 */
#include "services/ServicesTypes.h"

#include "engine/scene/Types.h"
#include "services/ads/AdsManager.h"
#include "services/notifications/LoggedNotifications.h"
#include "services/notifications/NotifyUtils.h"

namespace tuskwatch {

void RegisterServicesTypes(Types& types) {
    types.Add<AdsManager>();
    types.Add<LoggedNotifications, NotifyUtils>();
}

}  // namespace tuskwatch
