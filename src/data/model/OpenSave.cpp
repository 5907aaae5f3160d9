#include "data/model/OpenSave.h"

#include <utf8cpp/utf8.h>

#include "core/storage/EncryptUtils.h"
#include "core/text/NumberText.h"
#include "core/time/GameTime.h"
#include "data/Constant.h"
#include "data/TimeController.h"
#include "data/model/PlayerProgressData.h"
#include "data/quest/PlayerQuestProgress.h"
#include "engine/base/StartupError.h"
#include "engine/storage/Preferences.h"
#include "services/notifications/LoggedNotifications.h"
#include "services/notifications/NotifyUtils.h"

namespace tuskwatch {

namespace {

template <auto Parse>
void Try(std::string_view /*key*/, std::string_view text) {
    Parse(text);
}

/// A campaign position counts from the first map and its first mission.
void ParseProgress(std::string_view /*key*/, std::string_view text) {
    const auto progress = JsonHelper::RecordFromJson<PlayerProgressData>(text);
    if (progress.CurrentLevel < 0 || progress.CurrentMission < 0) {
        throw std::invalid_argument("The campaign position is negative.");
    }
}

/// Game time is frame time times this speed, so at 0 or below no enemy ever comes.
void ParseBaseSpeed(std::string_view /*key*/, std::string_view text) {
    if (!(NumberText::ParseFloat(text) > 0)) throw std::invalid_argument("The base speed is not above 0.");
}

/// A quest's progress is found under its own id, and saved back under the id it holds.
void ParseQuestProgress(std::string_view key, std::string_view text) {
    const Value json = Value::Parse(text);
    const auto progress = RecordFields::Read<PlayerQuestProgress>(json);
    if (!json.Find("questId") || progress.Key() != key) {
        throw std::invalid_argument("The quest's progress is saved under another quest's key.");
    }
}

struct KeyKind {
    std::string_view prefix;
    void (*parse)(std::string_view key, std::string_view text);  ///< raises `std::invalid_argument`
};

/// Booleans are ints. Any other key, such as the device's identifier, holds plain text.
constexpr KeyKind kKeyKinds[] = {
    {GameTime::Key, Try<NumberText::ParseLong>},
    {Constant::MusicKey, Try<NumberText::ParseInt>},
    {Constant::SoundKey, Try<NumberText::ParseInt>},
    {Constant::EnableSpeedUp, ParseBaseSpeed},
    {Constant::CurrencyKey, Try<NumberText::ParseFloat>},
    {TimeController::Key, Try<JsonHelper::RecordFromJson<SaveTimeData>>},
    {"PlayerProgressData", ParseProgress},
    {"normal_up_", Try<NumberText::ParseInt>},
    {"normal_unlock_", Try<NumberText::ParseInt>},
    {"pqp_", ParseQuestProgress},
    {"f_pass_loading", Try<NumberText::ParseInt>},
    {"Tut_", Try<NumberText::ParseInt>},
    {"notifyId", Try<JsonHelper::FromJson<NotifyIdWithChannel>>},
    {"time_first_install", Try<NumberText::ParseLong>},
    {"notify_pending", Try<JsonHelper::FromJson<PendingNotification>>},
    {"notify_last_id", Try<NumberText::ParseInt>},
};

enum class Entry { Readable, Undecryptable, Damaged };

/// Only an entry that does not decrypt speaks of the key; one that decrypts to a value its reader refuses is damaged.
Entry Check(std::string_view key, std::string_view stored) {
    std::string text;
    try {
        text = EncryptUtils::Decrypt(stored);
    } catch (const std::invalid_argument&) {
        return Entry::Undecryptable;
    }
    if (!utf8::is_valid(text.begin(), text.end())) return Entry::Undecryptable;
    try {
        for (const KeyKind& kind : kKeyKinds) {
            if (key.starts_with(kind.prefix)) kind.parse(key, text);
        }
        return Entry::Readable;
    } catch (const std::invalid_argument&) {
        return Entry::Damaged;
    }
}

}  // namespace

void OpenSave(const std::optional<std::string>& configuredKey) {
    Preferences& save = Preferences::Get();
    EncryptUtils::LoadKey(configuredKey);

    std::vector<std::string> damaged;
    std::size_t undecryptable = 0;
    for (const auto& [key, stored] : save.All()) {
        const Entry entry = Check(key, stored);
        if (entry == Entry::Readable) continue;
        damaged.push_back(key);
        if (entry == Entry::Undecryptable) ++undecryptable;
    }
    if (undecryptable > 0 && 2 * undecryptable >= save.All().size()) {
        throw StartupError(fmt::format("The save in {} cannot be read with this save key, so it was left as it is.",
                                       Runtime::Current().GetDevice().home));
    }
    for (const std::string& key : damaged) {
        LogWarning("The saved value \"{}\" is damaged and was set aside.", key);
        save.SetAside(key);
    }
}

}  // namespace tuskwatch
