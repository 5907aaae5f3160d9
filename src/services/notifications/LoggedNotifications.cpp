/*
 * Keeps a list of pending notifications and logs each once its time has come. Sending, cancelling
 * and delivering change the list and then save it whole, and `Awake` loads it back. Channels are
 * not saved, so `Initialize` must come before the first send of every run.
 */
#include "services/notifications/LoggedNotifications.h"

#include "core/storage/JsonHelper.h"
#include "core/storage/LocalStorageUtils.h"
#include "core/text/NumberText.h"
#include "engine/flow/Time.h"

namespace tuskwatch {
namespace {

constexpr std::string_view kPendingKey = "notify_pending";
/// Ids are never used again, in a later run either: a caller may still hold an old one.
constexpr std::string_view kLastIdKey = "notify_last_id";

}  // namespace

void PendingNotification::Serialize(RecordFields& fields) {
    // The time travels as text: writing takes it from `dueText`, and reading fills `dueText`,
    // which the last line turns back into the number.
    std::string dueText = std::to_string(due);
    fields("id", id);
    fields("text", text);
    fields("due", dueText);
    due = NumberText::ParseLong(dueText);
}

std::optional<int> LoggedNotifications::SendNotification(const Notification& notification) {
    // An unknown channel is refused before an id is used up.
    if (std::ranges::count(_channels, notification.channelId, &NotificationChannel::id) == 0) return std::nullopt;
    const int id = LocalStorageUtils::GetInt(kLastIdKey) + 1;
    LocalStorageUtils::SetInt(kLastIdKey, id);
    _pending.push_back({id, fmt::format("{}: {}", notification.title, notification.body),
                        GameExtension::TotalSeconds(notification.deliveryTime)});
    Save();
    return id;
}

void LoggedNotifications::CancelNotification(int id) {
    if (std::erase_if(_pending, [id](const Pending& pending) { return pending.id == id; }) > 0) Save();
}

void LoggedNotifications::Awake() {
    if (auto saved = JsonHelper::FromJson<Pending>(LocalStorageUtils::GetString(kPendingKey))) _pending = *saved;
}

void LoggedNotifications::Update() {
    while (!_pending.empty()) {
        const Pending& next = *std::ranges::min_element(_pending, {}, &Pending::due);
        // When the earliest is not due, no other can be.
        if (next.due > GameExtension::TotalSeconds(Time::UtcNow())) return;
        // `next` refers into `_pending`, so it is logged before the cancel erases it.
        LogInfo("Notification: {}", next.text);
        CancelNotification(next.id);
    }
}

void LoggedNotifications::Save() const {
    LocalStorageUtils::SetString(kPendingKey, JsonHelper::ToJson(_pending));
}

}  // namespace tuskwatch
