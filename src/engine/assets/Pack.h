#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Content.h"

namespace tuskwatch {

/// One line of the catalogue. It names either a file in the pack or a URL.
struct PackEntry {
    std::string key;
    std::string file;
    std::string url;
    int64_t size = 0;
    std::string sha256;  ///< lower-case hexadecimal

    /// The entry for these bytes in that file.
    static PackEntry Of(std::string key, std::string file, std::string_view bytes);
    bool Matches(std::string_view bytes) const;
};

/// The built content: a folder of files and their catalogue. No byte is handed out before its hash has been checked.
class Pack final : public ContentSource {
public:
    static constexpr const char* kCatalogue = "catalogue.json";

    /// Reads the folder's catalogue; downloads are kept under `home`. Raises `ContentError`.
    Pack(const std::string& folder, const std::string& home);
    Pack(std::string folder, const std::string& home, const std::vector<PackEntry>& entries);
    static std::string CatalogueText(const std::vector<PackEntry>& entries);
    /// Where the build puts the pack: beside the running program.
    static std::string DefaultFolder();

    bool Contains(std::string_view key) const override { return _entries.contains(key); }
    std::string Read(std::string_view key) const override;
    std::vector<std::string> Keys(std::string_view prefix) const override;

    /// Raises `ContentError` on the first packed file that is missing or damaged.
    void Verify() const;

    /// The entries of that key, or in that folder, that name a URL and have no intact copy in the cache.
    std::vector<const PackEntry*> NotDownloaded(const std::string& key) const;
    /// Puts a download into the cache. Raises, and keeps nothing, unless its size and hash match.
    void Store(const PackEntry& entry, std::string_view bytes) const;
    void ClearCache() const;

private:
    bool IsIntact(const PackEntry& entry) const;
    [[noreturn]] void Reject(const PackEntry& entry) const;
    std::string PathOf(const PackEntry& entry) const;

    std::string _folder;
    std::string _cache;
    std::map<std::string, PackEntry, std::less<>> _entries;
};

}  // namespace tuskwatch
