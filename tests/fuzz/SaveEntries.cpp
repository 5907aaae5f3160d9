// The save's entries: the start-up check and the reader of each kind of key, on stored text (Base64 and the cipher)
// or on the text under the cipher (numbers and records).
//
// The first byte picks the key, and its top bit says that the rest is the stored text itself. The start-up check must
// keep what the key's reader reads, set aside what it does not, and let nothing else out. A number read is finite.

#include <cmath>
#include <functional>

#include <utf8cpp/utf8.h>

#include "Fuzz.h"
#include "core/extension/Texts.h"
#include "core/storage/EncryptUtils.h"
#include "core/storage/LocalStorageUtils.h"
#include "core/time/GameTime.h"
#include "data/Constant.h"
#include "data/TimeController.h"
#include "data/model/OpenSave.h"
#include "data/model/PlayerProgressData.h"
#include "data/quest/PlayerQuestProgress.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "services/notifications/LoggedNotifications.h"
#include "services/notifications/NotifyUtils.h"

namespace tuskwatch {
namespace {

using namespace LocalStorageUtils;

/// One key of each kind, how the game reads it and how it writes a value there. A reader raises
/// `std::invalid_argument` on what it cannot read, and gives the fractional number that it read, if any.
struct Entry {
    std::string key;
    std::function<float(const std::string&)> read;
    std::function<void(const std::string&)> write;
};

template <class T>
float ReadRecord(const std::string& key) {
    JsonHelper::RecordFromJson<T>(GetString(key));
    return 0;
}

template <class T>
float ReadList(const std::string& key) {
    JsonHelper::FromJson<T>(GetString(key));
    return 0;
}

float ReadText(const std::string& key) {
    GetString(key);
    return 0;
}

/// Game time is frame time times the base speed, so at 0 or below no battle ever ends.
float ReadBaseSpeed(const std::string& key) {
    const float speed = GetFloat(key, {});
    if (!(speed > 0)) throw std::invalid_argument("the base speed is not above 0");
    return speed;
}

/// A quest's progress is saved back under the id that it holds.
float ReadQuest(const std::string& key) {
    const std::string text = GetString(key);
    const auto quest = JsonHelper::RecordFromJson<PlayerQuestProgress>(text);
    if (!Value::Parse(text).Find("questId") || quest.Key() != key) {
        throw std::invalid_argument("the quest's progress holds another quest's id");
    }
    return 0;
}

float ReadSpeedUp(const std::string& key) {
    return JsonHelper::RecordFromJson<SaveTimeData>(GetString(key)).timeCounter;
}

float ReadPendingNotifications(const std::string&) {
    Object& holder = Object::Create("notifications");
    holder.SetActive(false);
    holder.AddComponent<LoggedNotifications>().Awake();
    holder.Destroy();
    return 0;
}

template <auto Get>
float ReadNumber(const std::string& key) {
    return static_cast<float>(Get(key, {}));
}

template <class T>
std::function<void(const std::string&)> Write(void (*set)(std::string_view, T), T value) {
    return [set, value](const std::string& key) { set(key, value); };
}

template <class T>
std::function<void(const std::string&)> WriteRecord(T record) {
    return [record](const std::string& key) { SetString(key, JsonHelper::RecordToJson(record)); };
}

template <class T>
std::function<void(const std::string&)> WriteList(std::vector<T> records) {
    return [records](const std::string& key) { SetString(key, JsonHelper::ToJson(records)); };
}

PlayerProgressData Progress() {
    PlayerProgressData progress;
    progress.CurrentLevel = 2;
    progress.CurrentMission = 7;
    return progress;
}

PlayerQuestProgress Quest() {
    PlayerQuestProgress quest;
    quest.questId = 4;
    quest.currentProgress = 3;
    return quest;
}

const std::vector<Entry>& Entries() {
    constexpr int64_t kSecondsIn2027 = 1798761600;
    static const std::vector<Entry> entries = {
        {std::string(GameTime::Key), ReadNumber<GetLong>, Write(SetLong, kSecondsIn2027)},
        {std::string(Constant::MusicKey), ReadNumber<GetBoolean>, Write(SetBoolean, true)},
        {std::string(Constant::SoundKey), ReadNumber<GetBoolean>, Write(SetBoolean, false)},
        {std::string(Constant::EnableSpeedUp), ReadBaseSpeed, Write(SetFloat, 1.5f)},
        {fmt::format("{}_GoldCoin", Constant::CurrencyKey), ReadNumber<GetFloat>, Write(SetFloat, 1234.5f)},
        {std::string(TimeController::Key), ReadSpeedUp, WriteRecord(SaveTimeData{612.5f, true})},
        {"PlayerProgressData", ReadRecord<PlayerProgressData>, WriteRecord(Progress())},
        {"normal_up_Rider_Tow", ReadNumber<GetInt>, Write(SetInt, 12)},
        {"normal_unlock_Rider_Tow", ReadNumber<GetBoolean>, Write(SetBoolean, true)},
        {"pqp_4", ReadQuest, WriteRecord(Quest())},
        {"f_pass_loading", ReadNumber<GetInt>, Write(SetInt, 1)},
        {"Tut_HeroUpgrade", ReadNumber<GetBoolean>, Write(SetBoolean, true)},
        {"notifyId", ReadList<NotifyIdWithChannel>, WriteList<NotifyIdWithChannel>({{"daily", 3}})},
        {"time_first_install", ReadNumber<GetLong>, Write(SetLong, kSecondsIn2027)},
        {"notify_pending", ReadPendingNotifications,
         WriteList<PendingNotification>({{2, "Back: soon", kSecondsIn2027 + 3600}})},
        {"notify_last_id", ReadNumber<GetInt>, Write(SetInt, 2)},
        {std::string(DEVICE_ID), ReadText, [](const std::string&) { SetDeviceID("5f1e0c2a-device"); }},
    };
    return entries;
}

/// Sixteen bytes, as the game's configured key is written.
const std::string& SaveKey() {
    static const std::string key = GameExtension::Base64Encode("sixteen key byte");
    return key;
}

bool Reads(const Entry& entry) {
    try {
        return std::isfinite(entry.read(entry.key));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

void ForgetSave(const std::filesystem::path& home) {
    for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(home / file);
}

}  // namespace

void fuzz::WriteSeeds(const std::filesystem::path& folder) {
    const std::unique_ptr<Runtime> runtime = MakeRuntime(Scratch());
    EncryptUtils::LoadKey(SaveKey());
    for (size_t i = 0; i < Entries().size(); ++i) {
        const Entry& entry = Entries()[i];
        entry.write(entry.key);
        WriteSeed(folder, entry.key, static_cast<char>(i) + GetString(entry.key));
        WriteSeed(folder, entry.key + ".stored", static_cast<char>(i | 0x80) + *Preferences::Get().Find(entry.key));
    }
    Preferences::Get().DeleteAll();
}

}  // namespace tuskwatch

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tuskwatch;
    if (size == 0) return 0;
    const std::string_view input = fuzz::Bytes(data, size);
    const Entry& entry = Entries()[(data[0] & 0x7f) % Entries().size()];
    const bool stored = data[0] & 0x80;
    const std::string text(input.substr(1));
    {
        const std::unique_ptr<Runtime> runtime = fuzz::MakeRuntime(fuzz::Scratch());
        EncryptUtils::LoadKey(SaveKey());
        Preferences& save = Preferences::Get();
        if (stored) {
            save.Set(entry.key, text);
        } else {
            SetString(entry.key, text);
        }
        // Enough readable entries that a damaged one is set aside rather than taken for a wrong key.
        SetString("a", "plain");
        SetString("b", "text");

        const bool plain = !stored && utf8::is_valid(text.begin(), text.end());
        const bool readable = plain && Reads(entry);
        OpenSave(SaveKey());
        const bool kept = save.HasKey(entry.key);
        fuzz::Expect(!kept || Reads(entry), "The start-up check kept an entry that its reader refuses.", input);
        fuzz::Expect(!readable || kept, "The start-up check set aside an entry that its reader reads.", input);
        fuzz::Expect(!kept || stored || GetString(entry.key) == text, "The cipher changed the text.", input);
        save.DeleteAll();
    }
    ForgetSave(fuzz::Scratch());
    return 0;
}
