#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/Dates.h"

namespace tuskwatch {

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    DateTime deliveryTime;
    int badgeNumber = 0;
    bool reschedule = false;  ///< after the device restarts
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
};

/// A platform's way to show a message at a later time. It is a component in the scene.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Initialize(std::vector<NotificationChannel> channels) = 0;
    /// The id to cancel it by; none when it was not scheduled.
    virtual std::optional<int> SendNotification(const Notification& notification) = 0;
    /// An id that is not pending is ignored.
    virtual void CancelNotification(int id) = 0;
};

}  // namespace tuskwatch
