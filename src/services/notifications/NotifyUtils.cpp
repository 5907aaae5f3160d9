/*
 * Turns a request for a kind of notification into a scheduled one and remembers its id, so that
 * the next request can cancel it. Definitions come from content, ids from the service, and the
 * records that tie a channel to an id are stored after every change. `Awake` must run first: it
 * loads the records and the first start's time, and gives the service its channels.
 */
#include "services/notifications/NotifyUtils.h"

#include "core/storage/JsonHelper.h"
#include "core/storage/LocalStorageUtils.h"
#include "engine/flow/Time.h"
#include "engine/scene/Fields.h"
#include "services/notifications/LoggedNotifications.h"

namespace tuskwatch {
namespace {

constexpr std::string_view kNotifyIdKey = "notifyId";
constexpr std::string_view kTimeFirstInstallKey = "time_first_install";
constexpr int64_t kSecondsInADay = 86400;

// A service found in the scene takes precedence over the logged one.
INotificationService& Service() {
    if (auto* service = Scenes::FindFirst<INotificationService>()) return *service;
    return LoggedNotifications::Instance();
}

int64_t SecondsNow() {
    return GameExtension::TotalSeconds(Time::UtcNow());
}

}  // namespace

void DefaultChannelDefine::Describe(Fields& fields) {
    int kind = 0;
    fields.Required("channelId", channelId);
    fields("type", kind);
    fields("title", title);
    fields("description", description);
    fields("hoursRecall", hoursRecall);
    // Converted only after the fields have filled `kind`; any earlier it would still be 0.
    type = NotifyChannelType{kind};
}

void NotifyIdWithChannel::Serialize(RecordFields& fields) {
    fields("channelId", channelId);
    fields("notifyId", notifyId);
}

void NotifyUtils::OnAfterFeatureWantToCallNotify(NotifyChannelType type) {
    // With a first start at 1,000,000, requests are dropped up to 1,086,399 and pass from
    // 1,086,400. A dropped request leaves the earlier notification pending.
    if (isWaitADayToNotify && SecondsNow() < _timeFirstInstall + kSecondsInADay) return;
    // Clearing comes before the checks below, so an undefined kind or a refusal by the service
    // still ends the earlier notification.
    CheckAndClearNotify(type);
    const DefaultChannelDefine* channel = DefinitionOf(type);
    if (!channel) return;

    const std::optional<int> id =
        Service().SendNotification({.title = channel->title,
                                    .body = channel->description,
                                    .deliveryTime = Time::LocalNow() + std::chrono::hours(channel->hoursRecall),
                                    .badgeNumber = 1,
                                    .channelId = channel->channelId});
    if (!id) return;
    _notifyIdWithChannels.push_back({channel->channelId, *id});
    SaveNotify();
}

void NotifyUtils::CheckAndClearNotify(NotifyChannelType type) {
    const DefaultChannelDefine* channel = DefinitionOf(type);
    // The kind's number as text, "3" for kind 3, is tried when the kind has no definition or its
    // channel has no record.
    if (!channel || !Cancel(channel->channelId)) Cancel(std::to_string(static_cast<int>(type)));
}

void NotifyUtils::SaveNotify() const {
    LocalStorageUtils::SetString(kNotifyIdKey, JsonHelper::ToJson(_notifyIdWithChannels));
}

const DefaultChannelDefine* NotifyUtils::DefinitionOf(NotifyChannelType type) const {
    const auto found = std::ranges::find(_channels, type, &DefaultChannelDefine::type);
    return found == _channels.end() ? nullptr : &*found;
}

bool NotifyUtils::Cancel(const std::string& channelId) {
    // Records are found by channel, not by kind: two kinds that share a `channelId` also share one
    // record, and a request for either cancels the other's.
    const auto record = std::ranges::find(_notifyIdWithChannels, channelId, &NotifyIdWithChannel::channelId);
    if (record == _notifyIdWithChannels.end()) return false;
    Service().CancelNotification(record->notifyId);
    _notifyIdWithChannels.erase(record);
    SaveNotify();
    return true;
}

void NotifyUtils::Describe(Fields& fields) {
    fields("isWaitADayToNotify", isWaitADayToNotify);
    fields("channels", _channels);
}

// Not in `Start`: a request made before then would save an empty list over the stored one.
void NotifyUtils::Awake() {
    if (auto saved = JsonHelper::FromJson<NotifyIdWithChannel>(LocalStorageUtils::GetString(kNotifyIdKey))) {
        _notifyIdWithChannels = std::move(*saved);
    }
    // Written only while the key is absent, so later runs keep measuring the day from the first
    // start.
    if (!LocalStorageUtils::HasKey(kTimeFirstInstallKey))
        LocalStorageUtils::SetLong(kTimeFirstInstallKey, SecondsNow());
    _timeFirstInstall = LocalStorageUtils::GetLong(kTimeFirstInstallKey);

    std::vector<NotificationChannel> channels;
    for (const DefaultChannelDefine& channel : _channels) {
        channels.push_back({channel.channelId, channel.title, channel.description});
    }
    Service().Initialize(std::move(channels));
}

}  // namespace tuskwatch
