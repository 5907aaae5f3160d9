#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Runtime.h"

namespace tuskwatch {

class Database;

/// Texts under text keys, kept between runs in `save.db` in the device's home. Reads come from memory, and the
/// writes of a frame are saved together or not at all. No file is made or changed before the first write is saved.
class Preferences {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    /// Raises `StartupError` when the file is there and cannot be read as a save.
    Preferences();
    ~Preferences();
    static Preferences& Get() { return Runtime::Local<Preferences>(); }

    /// There was a save file when this runtime first looked.
    bool FoundSave() const { return _foundSave; }
    const Entries& All() const { return _entries; }
    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    std::optional<std::string> Find(std::string_view key) const;

    void Set(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Moves the entry to the table `damaged`; it then reads as missing.
    void SetAside(std::string key);

    /// Saves now, without waiting for the end of the frame. A failure is logged, and the writes are kept for another
    /// try.
    void Save();

private:
    void OnFrameEnd();
    void WriteChanges();

    std::string _file;
    bool _foundSave = false;
    Entries _entries;
    std::map<std::string, std::optional<std::string>, std::less<>> _changes;  ///< no value: deleted
    std::vector<std::pair<std::string, std::string>> _damaged;
    std::unique_ptr<Database> _database;
    bool _failing = false;
    float _secondsSinceTry = 0;
};

}  // namespace tuskwatch
