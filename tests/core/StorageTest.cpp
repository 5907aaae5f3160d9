/*
 * Checks what is stored down to its text and bytes, against the openssl program, literal JSON and
 * a literal file record, and that malformed data throws instead of giving a default. Restart
 * begins a new session over the same device, so whatever is read after it has come from storage.
 * The calendar tests use this too: each session is judged by the start that earlier ones left
 * behind.
 */
#include <cstdio>

#include <gmock/gmock.h>

#include "core/storage/BinaryStorageUtils.h"
#include "core/storage/JsonHelper.h"
#include "core/storage/LocalStorageUtils.h"
#include "core/time/GameTime.h"
#include "engine/storage/Preferences.h"
#include "support/Folders.h"
#include "support/RuntimeTest.h"

namespace tuskwatch {

namespace {

using namespace LocalStorageUtils;
using namespace std::chrono;

using StorageTest = RuntimeTest;

/// Passes the text through the `openssl` program, under the key in the file.
std::string OpenSsl(const std::string& keyFile, const std::string& options, const std::string& text) {
    // The key file holds Base64, which od and tr turn into the hex digits that -K takes; -v keeps
    // od from shortening repeated lines. The text stands in single quotes and so must not contain
    // one. Since printf %s adds no line break, exactly the given bytes are encrypted.
    const std::string command = fmt::format(
        R"(printf %s '{}' | openssl enc -aes-128-ecb -a {} -K $(base64 -d '{}' | od -An -v -tx1 | tr -d ' \n'))", text,
        options, keyFile);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // Output beyond 1024 bytes would be cut off, so the texts have to stay short.
    std::string output(1024, '\0');
    output.resize(fread(output.data(), 1, output.size(), pipe.get()));
    return output;
}

TEST_F(StorageTest, ValuesAreThoseOfTheOpenSslProgram) {
    const std::string keyFile = device.home + "/save.key";
    // A text of exactly 16 bytes gains a whole block of padding. The long one makes openssl break
    // its Base64 into lines, which GetString has to accept.
    for (const char* text :
         {"", "exactly 16 bytes", "a téxt so long that its Base64 is written on more than one line"}) {
        SetString("ours", text);
        EXPECT_EQ(OpenSsl(keyFile, "-d -A", *Preferences::Get().Find("ours")), text);
        Preferences::Get().Set("theirs", OpenSsl(keyFile, "", text));
        EXPECT_EQ(GetString("theirs", "default"), text);
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(StorageTest, NumbersSurviveAChangeOfLanguage) {
    const NumberFormat point;
    const NumberFormat comma{",", ".", "\u2212"};
    // Each pass writes in one language and reads in the other. The second format differs in its
    // minus sign too, not only in its separators.
    for (const auto& [writer, reader, text] : {std::tuple{point, comma, "-1.1"}, {comma, point, "\u22121,1"}}) {
        device.numberFormat = writer;
        Restart();
        SetFloat("speed", -1.1f);
        // Floats are stored with seven digits, so 12345678 comes back as 12345680.
        SetFloat("gold", 12345678.0f);
        SetLong("time", -5'000'000'000);
        EXPECT_EQ(GetString("speed"), text);

        device.numberFormat = reader;
        Restart();
        EXPECT_EQ(GetFloat("speed"), -1.1f);
        EXPECT_EQ(GetFloat("gold"), 12345680.0f);
        EXPECT_EQ(GetLong("time"), -5'000'000'000);
    }
    // The format with the decimal point is in force here, yet "1.234,5" is read too. Where both
    // signs occur the later one marks the decimals, and a sign that repeats only groups digits.
    for (const auto& [text, value] :
         {std::pair{" +1,234.5 ", 1234.5f}, {"1.234,5", 1234.5f}, {"1,234,567", 1234567.0f}}) {
        SetString("grouped", text);
        EXPECT_EQ(GetFloat("grouped"), value);
    }
}

TEST_F(StorageTest, OnlyAMissingEntryGivesTheDefault) {
    EXPECT_TRUE(GetBoolean("flag", true));
    // An entry that exists but does not hold a true value gives false, not the default of true.
    SetInt("flag", 2);
    EXPECT_FALSE(GetBoolean("flag", true));
    // 3000000000 is a number, but lies above 2147483647, the largest int.
    for (const char* text : {"", "12x", "1.5", "3000000000", "+-1"}) {
        SetString("number", text);
        EXPECT_THROW(GetInt("number"), std::invalid_argument) << text;
    }
    for (const char* text : {"nan", "NaN", "inf", "-Infinity", "1e39", ""}) {
        SetString("amount", text);
        EXPECT_THROW(GetFloat("amount"), std::invalid_argument) << text;
    }
    // "AAAA" is proper Base64 but decodes to three bytes, less than one cipher block. The last two
    // have their padding in the wrong place.
    for (const char* stored : {"not Base64!", "AAAA", "A===", "AA=A"}) {
        Preferences::Get().Set("text", stored);
        EXPECT_THROW(GetString("text"), std::invalid_argument) << stored;
    }
}

struct Pair {
    int id = 7;
    std::string name;

    // One method serves reading and writing, and the order of its calls is the order of members in
    // the written text.
    void Serialize(RecordFields& fields) {
        fields("id", id);
        fields("name", name);
    }
};

TEST_F(StorageTest, ListsAreWrappedAndAbsentMembersKeepTheirDefaults) {
    // The first item lacks an id and keeps 7, the second lacks a name, and the unknown "other" is
    // passed over.
    const auto records = JsonHelper::FromJson<Pair>(R"({"Items":[{"name":"a","other":1},{"id":2}]})");
    EXPECT_EQ(JsonHelper::ToJson(*records), R"({"Items":[{"id":7,"name":"a"},{"id":2,"name":""}]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Pair>{}), R"({"Items":[]})");
    EXPECT_FALSE(JsonHelper::FromJson<Pair>(""));
}

struct Amount {
    float value = 0;

    void Serialize(RecordFields& fields) { fields("value", value); }
};

TEST_F(StorageTest, ARecordsFloatIsOneThatAFloatCanHold) {
    // The first is the largest float. The second is too small for a float and becomes zero instead
    // of being refused, whereas the values of the next loop would fit a double but not a float.
    for (const auto& [json, value] :
         {std::pair{R"({"value":3.4028235e38})", 3.4028235e38f}, {R"({"value":-1e-50})", -0.0f}}) {
        EXPECT_EQ(JsonHelper::RecordFromJson<Amount>(json).value, value) << json;
    }
    for (const char* json : {R"({"value":3.5e38})", R"({"value":-1e300})"}) {
        EXPECT_THROW(JsonHelper::RecordFromJson<Amount>(json), std::invalid_argument) << json;
    }
}

TEST_F(StorageTest, TheFileStoreKeepsToItsFormatAndItsFolder) {
    const std::string file = fmt::format("{}/{}/note", device.home, BinaryStorageUtils::kFolder);
    EXPECT_EQ(BinaryStorageUtils::GetString("note", "none"), "none");
    // Reading a missing entry must not create a file or folder.
    EXPECT_THAT(Snapshot(device.home), ::testing::IsEmpty());
    BinaryStorageUtils::SetString("note", std::string(300, 'x'));
    EXPECT_EQ(BinaryStorageUtils::GetString("note"), std::string(300, 'x'));
    // The length follows 22 bytes of header, seven bits to a byte with the low ones first: 300 = 2
    // * 128 + 44, so 0x80 + 44 = 0xac and then 0x02.
    EXPECT_EQ(Files::Read(file)->substr(22, 3), "\xac\x02x");

    BinaryStorageUtils::SetString("note", "hi");
    const std::string record = *Files::Read(file);
    std::string hex;
    // An unsigned char keeps bytes such as 0xff from being formatted as negative numbers.
    for (const unsigned char byte : record) hex += fmt::format("{:02x}", byte);
    EXPECT_EQ(hex, "0001000000ffffffff010000000000000006010000000268690b");

    // In turn: no bytes, the end byte missing, one byte too many, a wrong first byte, and a length
    // of 2147483647 with only two characters behind it.
    for (const std::string& bad : {std::string(), record.substr(0, 25), record + "x", "x" + record.substr(1),
                                   record.substr(0, 22) + "\xff\xff\xff\xff\x07hi\x0b"}) {
        WriteFile(file, bad);
        EXPECT_THROW(BinaryStorageUtils::GetString("note"), std::invalid_argument);
    }
    // Keys become file names, so any that would lead out of the folder are refused, for reading as
    // for writing.
    for (const char* key : {"../note", "/tmp/note", "..", ""}) {
        EXPECT_THROW(BinaryStorageUtils::SetString(key, "x"), std::invalid_argument) << key;
        EXPECT_THROW(BinaryStorageUtils::GetString(key), std::invalid_argument) << key;
    }

    // The save and its key lie in the home too, and a file of that name must not take their place.
    SetInt("gold", 5);
    Frames();
    BinaryStorageUtils::SetString("save.db", "x");
    BinaryStorageUtils::SetString("save.key", "x");
    Restart();
    EXPECT_EQ(GetInt("gold"), 5);
}

using CalendarTest = RuntimeTest;

TEST_F(CalendarTest, EachStartIsComparedWithTheOneBefore) {
    // First of all, in the day, in the week, in the month; a later day than before.
    const std::pair<sys_seconds, std::string> starts[] = {
        {sys_days{2024y / 1 / 29} + 10h, "adwm-"},                                      // Monday
        {sys_days{2024y / 1 / 29} + 23h, "-----"}, {sys_days{2024y / 2 / 7}, "-dwmn"},  // Wednesday
        {sys_days{2024y / 2 / 10}, "-d--n"},                                            // Saturday
        {sys_days{2024y / 2 / 11}, "-dw-n"},       {sys_days{2024y / 1 / 1}, "-----"},  // The clock is set back...
        {sys_days{2024y / 2 / 11}, "-----"},                                            // ...and forward again.
        {sys_days{2024y / 12 / 31}, "-dwmn"},      {sys_days{2025y / 1 / 1}, "-d-mn"},
    };
    // With this offset, midnight on 7 February is still 15:00 on the 6th in UTC, so days counted
    // in UTC would give other flags.
    device.utcOffset = 9h;
    for (const auto& [wallClock, expected] : starts) {
        device.startTime = wallClock - device.utcOffset;
        Restart();
        const GameTime& calendar = TimeUtils::GameTime();
        const std::string flags{calendar.isFirstSessionAllTime ? 'a' : '-', calendar.isFirstSessionInDay ? 'd' : '-',
                                calendar.isFirstLoginInWeek ? 'w' : '-', calendar.isNewMonth ? 'm' : '-',
                                calendar.isNextDayAfterFirstOpen ? 'n' : '-'};
        EXPECT_EQ(flags, expected) << wallClock.time_since_epoch().count();
    }
    // Midnight on 1 January 2025 in Unix seconds: the wall clock is stored, not the start in UTC,
    // which lies 9 hours earlier.
    EXPECT_EQ(GetString("gameTime"), "1735689600");
}

TEST_F(CalendarTest, CountdownsFollowRealTime) {
    device.startTime = sys_days{2027y / 1 / 31} + 23h;  // Sunday
    Restart();
    const GameTime& calendar = TimeUtils::GameTime();
    // A single frame of 600 seconds leaves 3000 of the last hour. The next week begins on Sunday,
    // six days after that midnight, and the next month at the midnight itself.
    runtime->Frame(600);
    EXPECT_EQ(calendar.TimeToNextDay(), 3000);
    EXPECT_EQ(calendar.TimeToNextWeek(), 3000 + 6 * 86400);
    EXPECT_EQ(calendar.TimeToNextMonth(), 3000);
}

}  // namespace

}  // namespace tuskwatch
