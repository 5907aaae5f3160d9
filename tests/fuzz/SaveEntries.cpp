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

/// One key of each kind, and how the game reads it. A reader raises `std::invalid_argument` on what it cannot read,
/// and gives the fractional number that it read, if any.
struct Entry {
    std::string key;
    std::function<float(const std::string&)> read;
    std::string example;  ///< its text in a save that the game wrote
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

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {std::string(GameTime::Key), ReadNumber<GetLong>, "1798675200"},
        {std::string(Constant::MusicKey), ReadNumber<GetBoolean>, "1"},
        {std::string(Constant::SoundKey), ReadNumber<GetBoolean>, "0"},
        {std::string(Constant::EnableSpeedUp), ReadNumber<GetFloat>, "1.5"},
        {fmt::format("{}_GoldCoin", Constant::CurrencyKey), ReadNumber<GetFloat>, "1234.5"},
        {std::string(TimeController::Key), ReadSpeedUp, R"({"timeCounter":612.5,"isX2Speed":true})"},
        {"PlayerProgressData", ReadRecord<PlayerProgressData>, R"({"CurrentLevel":2,"CurrentMission":7})"},
        {"normal_up_Rider_Tow", ReadNumber<GetInt>, "12"},
        {"normal_unlock_Rider_Tow", ReadNumber<GetBoolean>, "1"},
        {"pqp_4", ReadRecord<PlayerQuestProgress>,
         R"({"questId":4,"currentProgress":3,"isWeeklyQuest":false,"isCompleted":false,"isCollected":false})"},
        {"f_pass_loading", ReadNumber<GetInt>, "1"},
        {"Tut_HeroUpgrade", ReadNumber<GetBoolean>, "1"},
        {"notifyId", ReadList<NotifyIdWithChannel>, R"({"Items":[{"channelId":"daily","notifyId":3}]})"},
        {"time_first_install", ReadNumber<GetLong>, "1798675200"},
        {"notify_pending", ReadPendingNotifications, R"({"Items":[{"id":2,"text":"Back: soon","due":"1798761600"}]})"},
        {"notify_last_id", ReadNumber<GetInt>, "2"},
        {std::string(DEVICE_ID), ReadText, "5f1e0c2a-device"},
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
        SetString(entry.key, entry.example);
        WriteSeed(folder, entry.key, static_cast<char>(i) + entry.example);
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
