#pragma once

#include "core/singleton/MonoSingleton.h"
#include "services/notifications/INotificationService.h"

namespace tuskwatch {

class RecordFields;

/// A notification that the logged service has still to deliver, as the save holds it.
struct PendingNotification {
    int id = 0;
    std::string text;
    int64_t due = 0;  ///< seconds since 1970, universal time

    void Serialize(RecordFields& fields);
};

/// The notification service of a platform that has none: what falls due goes to the log.
/// Pending notifications are saved, so one that falls due between two runs is logged by the second.
class LoggedNotifications : public MonoSingleton<LoggedNotifications>, public INotificationService {
public:
    void Initialize(std::vector<NotificationChannel> channels) override { _channels = std::move(channels); }
    /// Only on a channel that it was initialised with.
    std::optional<int> SendNotification(const Notification& notification) override;
    void CancelNotification(int id) override;

    void Awake() override;
    void Update() override;

private:
    using Pending = PendingNotification;

    void Save() const;

    std::vector<NotificationChannel> _channels;
    std::vector<Pending> _pending;
};

}  // namespace tuskwatch
