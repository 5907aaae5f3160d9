/*
 * Builds the game's pack in the output folder and tests it before it is declared usable.
 * BuildPack() gathers the sources by key, copies them in, loads the result in a runtime of its own
 * and writes the catalogue last. Problems with the content collect in one list of faults, so a run
 * can report many at once, while files that cannot be read or written throw.
 */
#include "pack/Packer.h"

#include <fstream>
#include <set>

#include "app/Game.h"
#include "engine/assets/Pack.h"
#include "engine/scene/Types.h"
#include "engine/sound/AudioClip.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "pack/Atlases.h"

namespace tuskwatch {

namespace {

namespace fs = std::filesystem;
using Faults = std::vector<std::string>;
using Sources = std::map<std::string, fs::path>;

Sources GatherSources(const PackRecipe& recipe, Faults& faults) {
    // The extras go in first and emplace() keeps the first entry, so on a clash the extra stays
    // and the content file is reported.
    Sources sources = recipe.extras;
    const auto add = [&](const std::string& key, const fs::path& file) {
        const auto [first, isNew] = sources.emplace(key, file);
        if (!isNew) faults.push_back(fmt::format("{}: has the same key as {}", file.string(), first->second.string()));
    };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(recipe.content)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".json" && file.extension() != ".ogg") continue;
        // The key has no extension: sounds/hit.ogg becomes "sounds/hit", and a hit.json beside it
        // would clash.
        add(file.lexically_relative(recipe.content).replace_extension(), file);
    }
    for (const AtlasFile& file : BuildAtlases(recipe.content / "art", recipe.cache, faults)) add(file.key, file.path);
    return sources;
}

void WriteIfChanged(const fs::path& file, const std::string& bytes) {
    // A file that cannot be read gives an empty optional, which equals no text, so it is written.
    // Equal files are left alone and keep their modification time.
    if (Files::Read(file) == bytes) return;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error(file.string() + " cannot be written");
    }
}

/// Leaves the folder with the sources' files and no others.
std::vector<PackEntry> CopyInto(const fs::path& folder, const Sources& sources) {
    // In this order a folder comes after what it holds.
    std::set<fs::path, std::greater<>> stale(fs::recursive_directory_iterator(folder), {});
    std::vector<PackEntry> entries;
    for (const auto& [key, source] : sources) {
        const std::optional<std::string> bytes = Files::Read(source);
        if (!bytes) throw std::runtime_error(source.string() + " cannot be read");
        // The name comes from the key and not from the source's path, so an extra or an atlas page
        // is filed under its key.
        const PackEntry& entry = entries.emplace_back(PackEntry::Of(key, key + source.extension().string(), *bytes));
        WriteIfChanged(folder / entry.file, *bytes);
        stale.erase(folder / entry.file);
    }
    for (const fs::path& path : stale) {
        // A folder still in use is on this list too and survives because it is not empty.
        if (!fs::is_directory(path) || fs::is_empty(path)) fs::remove(path);
    }
    return entries;
}

void Check(const fs::path& folder, const std::vector<PackEntry>& entries, Faults& faults) {
    // Declared before the runtime, so the folder is removed only after the runtime has gone.
    const TemporaryFolder home;
    const Runtime runtime({.home = home.Path()}, std::make_shared<Pack>(folder, home.Path(), entries),
                          [&](LogType type, std::string_view message) {
                              // What the runtime logs as a fault while the content loads counts
                              // against the pack.
                              if (IsFault(type)) faults.emplace_back(message);
                          });
    RegisterGameTypes(Types::Get());
    for (std::string& fault : Content::Get().CheckAll()) faults.push_back(std::move(fault));
    for (const PackEntry& entry : entries) {
        if (entry.file.ends_with(".ogg")) Guarded(nullptr, [&] { AudioClip::Load(entry.key); });
    }
}

}  // namespace

Faults BuildPack(const PackRecipe& recipe) {
    const fs::path catalogue = recipe.output / Pack::kCatalogue;
    // The folder must exist, since CopyInto() lists it and listing a missing one throws.
    fs::create_directories(recipe.output);
    // Taken away first, so a run that throws or finds faults cannot leave an old catalogue beside
    // new files.
    fs::remove(catalogue);

    Faults faults;
    const std::vector<PackEntry> entries = CopyInto(recipe.output, GatherSources(recipe, faults));
    Check(recipe.output, entries, faults);
    // With any fault the copied files stay but no catalogue is written, and the caller gets the
    // list.
    if (faults.empty()) Files::Replace(catalogue, Pack::CatalogueText(entries));
    return faults;
}

}  // namespace tuskwatch
