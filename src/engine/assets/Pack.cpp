/*
 * Serves content by key from a catalogue, and checks it by size and SHA-256. The constructor fills
 * a sorted map of entries, which no method changes afterwards, so the pointers that NotDownloaded
 * returns stay good while the pack lives. PathOf sends an entry with a URL to the cache and any
 * other to the pack's folder. NotDownloaded finds what the cache lacks, Store puts it there, and
 * Read then treats both kinds alike.
 */
#include "engine/assets/Pack.h"

#include <filesystem>
#include <utility>

#include "engine/base/Sha256.h"
#include "engine/storage/Files.h"

namespace tuskwatch {

namespace {

constexpr double kMaxEntryBytes = 1 << 30;

PackEntry ParseEntry(Value line) {
    const double size = line["size"].AsNumber();
    // The range is checked while the size is still a double, because casting one that int64_t
    // cannot hold is undefined.
    if (size < 0 || size > kMaxEntryBytes) throw std::invalid_argument("a size is out of range");
    PackEntry entry{.key = line["key"].AsText(), .size = static_cast<int64_t>(size)};
    entry.sha256 = line["sha256"].AsText();
    if (const Value* url = line.Find("url")) {
        entry.url = url->AsText();
    } else {
        entry.file = line["file"].AsText();
    }
    return entry;
}

std::vector<PackEntry> ReadCatalogue(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) throw ContentError(path + " is missing");
    // Text that does not parse and a size out of range both end up as the same error, which names
    // the catalogue.
    try {
        const Value catalogue = Value::Parse(*text);
        std::vector<PackEntry> entries;
        for (const Value& line : catalogue.AsList()) entries.push_back(ParseEntry(line));
        return entries;
    } catch (const std::invalid_argument&) {
        throw ContentError(path + " is damaged");
    }
}

}  // namespace

PackEntry PackEntry::Of(std::string key, std::string file, std::string_view bytes) {
    return {.key = std::move(key), .file = std::move(file), .size = std::ssize(bytes), .sha256 = Sha256(bytes)};
}

bool PackEntry::Matches(std::string_view bytes) const {
    // The size is compared first, so bytes of the wrong length are not hashed.
    return std::ssize(bytes) == size && Sha256(bytes) == sha256;
}

Pack::Pack(const std::string& folder, const std::string& home)
    : Pack(folder, home, ReadCatalogue(folder + "/" + kCatalogue)) {}

Pack::Pack(std::string folder, const std::string& home, const std::vector<PackEntry>& entries)
    : _folder(std::move(folder)), _cache(home + "/cache") {
    for (const PackEntry& entry : entries) {
        // Only entries without a URL are checked, because PathOf does not use the file name of the
        // others.
        if (entry.url.empty() && !Files::StaysInside(entry.file)) {
            throw ContentError(entry.key + " names a file outside the pack");
        }
        if (!_entries.emplace(entry.key, entry).second) throw ContentError(entry.key + " is in the pack twice");
    }
}

std::string Pack::CatalogueText(const std::vector<PackEntry>& entries) {
    Value::List lines;
    for (const PackEntry& entry : entries) {
        Value& line = lines.emplace_back();
        line["key"] = entry.key;
        line[entry.url.empty() ? "file" : "url"] = entry.url.empty() ? entry.file : entry.url;
        line["size"] = static_cast<double>(entry.size);
        line["sha256"] = entry.sha256;
    }
    return Value(std::move(lines)).ToText(true);
}

std::string Pack::DefaultFolder() {
    // On Linux this link leads to the running program, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack";
}

std::string Pack::Read(std::string_view key) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) throw ContentError(fmt::format("there is no \"{}\"", key));
    const PackEntry& entry = found->second;
    std::optional<std::string> bytes = Files::Read(PathOf(entry));
    // The hash is taken of the very bytes that are returned, not of the file at some other moment.
    if (!bytes || !entry.Matches(*bytes)) Reject(entry);
    return std::move(*bytes);
}

std::vector<std::string> Pack::Keys(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Sorting keeps keys with a common prefix together. Among "music/a", "sound/a", "sound/b" and
    // "sprite", the prefix "sound/" starts at the second and stops at "sprite". An empty prefix
    // lists every key.
    for (auto at = _entries.lower_bound(prefix); at != _entries.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

void Pack::Verify() const {
    for (const auto& [key, entry] : _entries) {
        if (entry.url.empty() && !IsIntact(entry)) Reject(entry);
    }
}

std::vector<const PackEntry*> Pack::NotDownloaded(const std::string& key) const {
    // The slash keeps "sound" from taking in "soundtrack/a". It also leaves out an entry called
    // "sound" itself, which is why that is added separately.
    std::vector<std::string> keys = Keys(key + "/");
    if (Contains(key)) keys.push_back(key);
    std::vector<const PackEntry*> missing;
    for (const std::string& each : keys) {
        const PackEntry& entry = _entries.at(each);
        if (!entry.url.empty() && !IsIntact(entry)) missing.push_back(&entry);
    }
    return missing;
}

void Pack::Store(const PackEntry& entry, std::string_view bytes) const {
    // Checked before anything is written, so a bad download leaves the cache as it was.
    if (!entry.Matches(bytes)) throw ContentError("it does not match the catalogue");
    // ClearCache removes the folder itself, so it may have to be made again.
    std::filesystem::create_directories(_cache);
    Files::Replace(PathOf(entry), bytes);
}

void Pack::ClearCache() const {
    std::error_code error;
    std::filesystem::remove_all(_cache, error);
    if (error) LogWarning("The download cache could not be cleared: {}", error.message());
}

bool Pack::IsIntact(const PackEntry& entry) const {
    std::error_code ignored;
    const std::string path = PathOf(entry);
    // For a missing file, file_size returns the largest unsigned value instead of raising. That
    // equals no entry's size, as cmp_equal does not convert signs, and so the file is not hashed.
    return std::cmp_equal(std::filesystem::file_size(path, ignored), entry.size) && Sha256OfFile(path) == entry.sha256;
}

void Pack::Reject(const PackEntry& entry) const {
    // A cached copy that is damaged is reported in the same way as one that was never fetched.
    if (!entry.url.empty()) throw ContentError(fmt::format("\"{}\" has not been downloaded", entry.key));
    // A name that the file system refuses, too long for instance, names nothing that is there.
    std::error_code unknown;
    throw ContentError(PathOf(entry) +
                       (std::filesystem::exists(PathOf(entry), unknown) ? " is damaged" : " is missing"));
}

std::string Pack::PathOf(const PackEntry& entry) const {
    // A download is filed under the hash of its key, so that no key can name a place outside the cache.
    return entry.url.empty() ? _folder + "/" + entry.file : _cache + "/" + Sha256(entry.key);
}

}  // namespace tuskwatch
