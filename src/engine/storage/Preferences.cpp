/*
 * Keeps all entries in memory and writes only the differences to the database. Set, DeleteKey and
 * DeleteAll update `_entries` and note the latest state of each touched key in `_changes`; Save,
 * run at the end of a frame, on request and on destruction, writes those in one transaction. The
 * notes are cleared only after the commit, so a failed save loses none of them.
 */
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <utility>

#include <unistd.h>

#include "engine/base/StartupError.h"
#include "engine/flow/Time.h"
#include "engine/storage/Database.h"

namespace tuskwatch {

namespace {

constexpr float kSecondsBetweenTries = 1;

Preferences::Entries ReadEntries(const std::string& file) {
    Database database(file, Database::Mode::Inspect);
    // A first run that was killed before its first commit leaves a database without tables.
    bool hasTables = false;
    database.Run("SELECT name FROM sqlite_schema", {}, [&](Database::Row) { hasTables = true; });
    Preferences::Entries entries;
    if (hasTables) {
        // A database with tables but no `prefs` makes this raise, which the constructor turns into
        // a StartupError.
        database.Run("SELECT key, value FROM prefs", {}, [&](Database::Row row) { entries.emplace(row[0], row[1]); });
    }
    return entries;
}

}  // namespace

Preferences::Preferences() : _file(Runtime::Current().GetDevice().home + "/save.db") {
    try {
        _foundSave = std::filesystem::exists(_file);
        if (_foundSave) _entries = ReadEntries(_file);
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("The save {} cannot be read ({}) and was left as it is.", _file, error.what()));
    }
    // Better refused than played for an hour with nothing kept.
    if (_foundSave && access(_file.c_str(), W_OK) != 0) {
        throw StartupError(fmt::format("The save {} cannot be written to and was left as it is.", _file));
    }
    Runtime::Current().On(Phase::Commit, [this] { OnFrameEnd(); });
}

Preferences::~Preferences() {
    Save();
}

std::optional<std::string> Preferences::Find(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::Set(std::string_view key, std::string value) {
    const auto [entry, isNew] = _entries.try_emplace(std::string(key));
    // An unchanged value causes no write. A new key is noted even when its value is empty, since
    // `isNew` tells it from an entry that was there.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _changes[entry->first] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return;
    // Replaces a write noted earlier in the frame, so setting a key and then deleting it ends as
    // one DELETE. Must precede the erase, which destroys the key that `found` refers to.
    _changes[found->first] = std::nullopt;
    _entries.erase(found);
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : _entries) _changes[key] = std::nullopt;
    _entries.clear();
}

void Preferences::SetAside(std::string key) {
    const std::optional<std::string> value = Find(key);
    if (!value) return;
    DeleteKey(key);
    // DeleteKey has noted a change as well, so Save need only look at `_changes`, and the copy and
    // the deletion are committed together.
    _damaged.emplace_back(std::move(key), *value);
}

void Preferences::OnFrameEnd() {
    // Time is added up only while saving fails, so that a lasting failure costs one try a second
    // rather than one a frame. A direct call to Save does not wait.
    if (_failing && (_secondsSinceTry += Time::RealDelta()) < kSecondsBetweenTries) return;
    Save();
}

void Preferences::Save() {
    if (_changes.empty()) return;
    _secondsSinceTry = 0;
    try {
        WriteChanges();
    } catch (const std::runtime_error& error) {
        // Closing the connection abandons the half-done transaction; on the old one, the next
        // BEGIN would fail. WriteChanges opens it anew.
        _database.reset();
        // Logged only on the first failure of a row, and the recovery likewise once.
        if (!std::exchange(_failing, true)) LogError("Saving failed and will be tried again: {}", error.what());
        return;
    }
    _changes.clear();
    _damaged.clear();
    if (std::exchange(_failing, false)) LogInfo("Saving works again");
}

void Preferences::WriteChanges() {
    // Opened on the first save, so a run without changes does not open the file for writing.
    if (!_database) _database = std::make_unique<Database>(_file, Database::Mode::Write);
    _database->Run("BEGIN IMMEDIATE");
    _database->Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const auto& [key, value] : _damaged) {
        // No primary key: an entry that is damaged a second time must not replace the first copy.
        _database->Run("CREATE TABLE IF NOT EXISTS damaged(key TEXT NOT NULL, value TEXT NOT NULL)");
        _database->Run("INSERT INTO damaged VALUES (?, ?)", {key, value});
    }
    for (const auto& [key, value] : _changes) {
        if (value) {
            _database->Run("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, *value});
        } else {
            _database->Run("DELETE FROM prefs WHERE key = ?", {key});
        }
    }
    _database->Run("COMMIT");
}

}  // namespace tuskwatch
