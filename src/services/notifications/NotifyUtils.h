#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/MonoSingleton.h"

namespace tuskwatch {

class RecordFields;

/// A kind of notification. Content gives the numbers their meaning.
enum class NotifyChannelType {};

struct DefaultChannelDefine {
    std::string channelId;
    NotifyChannelType type{};
    std::string title;
    std::string description;
    int hoursRecall = 0;  ///< from scheduling to delivery

    void Describe(Fields& fields);
};

struct NotifyIdWithChannel {
    std::string channelId;
    int notifyId = 0;

    void Serialize(RecordFields& fields);
};

/// Schedules local notifications, at most one of each kind.
class NotifyUtils : public MonoSingleton<NotifyUtils> {
public:
    bool isWaitADayToNotify = false;  ///< schedules nothing for a day after the very first start

    /// Replaces the earlier notification of that kind.
    void OnAfterFeatureWantToCallNotify(NotifyChannelType type);
    void CheckAndClearNotify(NotifyChannelType type);
    void SaveNotify() const;

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    const DefaultChannelDefine* DefinitionOf(NotifyChannelType type) const;
    /// False when nothing is recorded for that channel.
    bool Cancel(const std::string& channelId);

    std::vector<DefaultChannelDefine> _channels;
    std::vector<NotifyIdWithChannel> _notifyIdWithChannels;
    int64_t _timeFirstInstall = 0;  ///< seconds since 1970, universal time
};

}  // namespace tuskwatch
