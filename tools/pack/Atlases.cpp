/*
 * Turns the SVG files into packed atlas pages with an index, and reuses an atlas whose folder in
 * the cache is already complete. BuildAtlases() names each atlas's folder by a hash of its
 * sources, so a changed source leads to a new folder without an index. Rebuild() takes those
 * atlases through rasterising, fault checks, layout, painting and the index, in that order. Pages
 * hold pointers to the sprites inside their atlas's sources, so these must stay where they are
 * until the index is written.
 */
#include "Atlases.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include "SvgSprites.h"
#include "engine/base/Value.h"
#include "engine/render/SpriteAtlas.h"

namespace tuskwatch {
namespace {

namespace fs = std::filesystem;

/// Part of every cached atlas's hash: change it with anything that changes the output.
constexpr std::string_view kFormat = "atlas 3";
// Its presence marks a cached atlas as complete; BuildAtlases() tests for nothing else.
constexpr const char* kIndexFile = "index.json";

constexpr int kCell = AtlasPage::kCell;
/// Empty texels that are drawn round a sprite that was cut to its ink.
constexpr int kMargin = 3;
/// Beyond the margin, the coarsest level of detail reaches another half cell.
constexpr int kGutter = kMargin + kCell / 2;
constexpr int kLargestPage = 2048;
/// Larger pictures get a page of their own, which takes memory only once they are shown. In pixels.
constexpr int kLargestSharedSprite = 250'000;
// The tighter limit, in pixels, for a sprite that is a whole file: 300 by 200 may still share a
// page, 301 by 200 may not.
constexpr int kLargestSharedFile = 60'000;

// One SVG file. The sprites and faults stay empty for an atlas that comes from the cache, since
// only Rebuild() fills them.
struct Source {
    std::string key;
    std::string svg;
    std::vector<SvgSprite> sprites;
    std::vector<std::string> faults;
};

// The cell includes the gutter; the picture itself starts InsetInCell() further in.
struct PlacedSprite {
    const SvgSprite* sprite;
    Vec2Int cell;  ///< top left
};

struct Page {
    Vec2Int size{0};
    bool shared = false;
    std::vector<PlacedSprite> sprites;
};

struct Atlas {
    std::vector<Source> sources;
    fs::path folder;
    std::vector<Page> pages;
};

// Runs the jobs on several threads and returns when they are done. Jobs run in no fixed order, so
// they must not write to anything they share.
void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker, so no job runs twice.
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    };
    std::vector<std::future<void>> workers;
    // hardware_concurrency() may return 0, which would leave no worker at all. An empty job list
    // starts none.
    const size_t count = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    while (workers.size() < count) workers.push_back(std::async(std::launch::async, work));
    // get() rethrows what a job threw. The other futures then wait for their workers as they are
    // destroyed, so no thread outlives the counter and the jobs it uses.
    for (std::future<void>& worker : workers) worker.get();
}

std::map<std::string, Atlas> FindAtlases(const fs::path& art, const fs::path& cache) {
    // The set sorts the paths. Directory order is unspecified, and a different order would change
    // the hash of unchanged sources.
    std::set<fs::path> files;
    if (fs::is_directory(art)) {
        for (const fs::path& file : fs::recursive_directory_iterator(art)) {
            if (file.extension() == ".svg") files.insert(file);
        }
    }
    std::map<std::string, Atlas> atlases;
    for (const fs::path& file : files) {
        const std::string key = file.lexically_relative(art).replace_extension().generic_string();
        std::ostringstream svg;
        svg << std::ifstream(file, std::ios::binary).rdbuf();
        // "units/hunter/walk" goes to the atlas "units". A file directly under art has no slash,
        // so its whole key names an atlas of its own.
        atlases[key.substr(0, key.find('/'))].sources.push_back({key, svg.str()});
    }
    for (auto& [name, atlas] : atlases) {
        std::string all(kFormat);
        // The zero bytes keep key and content apart, so that moving characters from one to the
        // other still changes the text. With the key included, renaming a file rebuilds its atlas
        // too.
        for (const Source& source : atlas.sources) all += '\0' + source.key + '\0' + source.svg;
        atlas.folder = cache / fmt::format("{}-{:016x}", name, std::hash<std::string>{}(all));
    }
    return atlases;
}

Vec2Int CellSize(const SvgSprite& sprite) {
    // Adds the gutter on both sides and rounds up to whole cells. If kCell were 8, the gutter
    // would be 7, and a width of 50 would give 64 while 51 would give 72. The cap comes last, so a
    // sprite close to the largest page gets a thinner gutter.
    return glm::min((sprite.pixels.size + 2 * kGutter + kCell - 1) / kCell * kCell, kLargestPage);
}

// Centres the picture in its cell, so rounding up widens the gutter on both sides. Paint() and
// IndexOf() both use this and so agree on where the picture lies.
Vec2Int InsetInCell(const SvgSprite& sprite) {
    return (CellSize(sprite) - sprite.pixels.size) / 2;
}

// Both the cell and the picture's area must be small enough. The cell test also guarantees that
// any shared sprite fits on an empty page, which FillSharedPage() relies on.
bool IsShared(const SvgSprite& sprite) {
    const Vec2Int cell = CellSize(sprite);
    const int area = sprite.pixels.size.x * sprite.pixels.size.y;
    return std::max(cell.x, cell.y) <= AtlasPage::kSharedSize &&
           area <= (sprite.wholeFile ? kLargestSharedFile : kLargestSharedSprite);
}

using Sheet = std::vector<const SvgSprite*>;

/// Fills one shared page, which is cut off below its last sprite.
class PageFiller {
public:
    // The packer counts in cells, not texels, so each sprite starts on a cell boundary. It keeps a
    // pointer to _nodes, which is why the filler must not be copied.
    PageFiller() { stbrp_init_target(&_packer, kCells, kCells, _nodes.data(), kCells); }
    PageFiller(const PageFiller&) = delete;

    /// Returns the sprites that did not fit.
    Sheet Add(const Sheet& sprites) {
        std::vector<stbrp_rect> rects(sprites.size());
        for (size_t i = 0; i < rects.size(); ++i) {
            rects[i].w = CellSize(*sprites[i]).x / kCell;
            rects[i].h = CellSize(*sprites[i]).y / kCell;
        }
        stbrp_pack_rects(&_packer, rects.data(), static_cast<int>(rects.size()));
        Sheet left;
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].was_packed) {
                page.sprites.push_back({sprites[i], Vec2Int{rects[i].x, rects[i].y} * kCell});
                // The height grows to the lowest edge placed so far, while the width stays that of
                // a full shared page.
                page.size.y = std::max(page.size.y, (rects[i].y + rects[i].h) * kCell);
            } else {
                left.push_back(sprites[i]);
            }
        }
        return left;
    }

    // Starts with no height; Add() may be called repeatedly and fills the space that earlier calls
    // left.
    Page page{{AtlasPage::kSharedSize, 0}, true};

private:
    static constexpr int kCells = AtlasPage::kSharedSize / kCell;
    stbrp_context _packer;
    std::array<stbrp_node, kCells> _nodes;
};

/// Takes whole sheets while they fit, then what it can of the next: showing one figure decodes only a page or two.
Page FillSharedPage(std::deque<Sheet>& waiting) {
    Sheet taken;
    for (; !waiting.empty(); waiting.pop_front()) {
        // Each attempt packs everything again on an empty page, because sheets packed together may
        // fit where adding them one after another would not. If A and B fit but not with C, the
        // loop ends with A and B taken and C in front.
        Sheet more = taken;
        more.insert(more.end(), waiting.front().begin(), waiting.front().end());
        if (!PageFiller().Add(more).empty()) break;
        taken = std::move(more);
    }
    PageFiller filler;
    filler.Add(taken);
    // What does not fit stays at the front for the next page. Even a sheet too big for one page
    // gets at least one sprite placed here, so the queue shrinks and the loop in LayOut() ends.
    if (!waiting.empty()) waiting.front() = filler.Add(waiting.front());
    if (!waiting.empty() && waiting.front().empty()) waiting.pop_front();
    return filler.page;
}

std::vector<Page> LayOut(const std::vector<Source>& sources) {
    std::vector<Page> pages;
    std::deque<Sheet> waiting;
    for (const Source& source : sources) {
        Sheet sheet;
        for (const SvgSprite& sprite : source.sprites) {
            if (IsShared(sprite)) {
                sheet.push_back(&sprite);
            } else {
                // A page of its own is exactly one cell, gutter included.
                pages.push_back({CellSize(sprite), false, {{&sprite, Vec2Int{0}}}});
            }
        }
        // Empty sheets stay out of the queue, since each one waiting there is expected to place
        // something.
        if (!sheet.empty()) waiting.push_back(std::move(sheet));
    }
    while (!waiting.empty()) pages.push_back(FillSharedPage(waiting));
    return pages;
}

/// A sprite whose rectangle was given repeats its edge into the gutter, so that neighbours on screen leave no seam.
Bitmap Paint(const Page& page) {
    Bitmap bitmap(page.size);
    for (const auto& [sprite, cell] : page.sprites) {
        const Vec2Int size = CellSize(*sprite);
        const Vec2Int inset = InsetInCell(*sprite);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2Int wanted = Vec2Int{x, y} - inset;
                // For a picture 50 wide with an inset of 7, x = 3 asks for column -4 and gets
                // column 0, while x = 60 asks for 53 and gets 49.
                const Vec2Int nearest = glm::clamp(wanted, Vec2Int{0}, sprite->pixels.size - 1);
                // Outside its picture, a sprite cut to its ink leaves the texels as the new bitmap
                // has them.
                if (sprite->cutToInk && nearest != wanted) continue;
                std::memcpy(bitmap.At(cell.x + x, cell.y + y), sprite->pixels.At(nearest.x, nearest.y), 4);
            }
        }
    }
    return bitmap;
}

template <class... Numbers>
Value ListOf(Numbers... numbers) {
    return Value(Value::List{Value(static_cast<double>(numbers))...});
}

// The entries follow the order of the pages, and that position is also the number in the page's
// PNG name.
Value IndexOf(const std::vector<Page>& pages) {
    Value::List entries;
    for (const Page& page : pages) {
        Value& entry = entries.emplace_back();
        entry["size"] = ListOf(page.size.x, page.size.y);
        entry["shared"] = page.shared;
        for (const auto& [sprite, cell] : page.sprites) {
            // Points to the picture without its gutter, whereas PlacedSprite has the corner of the
            // cell.
            const Vec2Int at = cell + InsetInCell(*sprite);
            const Rect& rect = sprite->rect;
            // A second sprite with the same key on this page would overwrite the first;
            // ReportFaults() keeps such atlases from getting here.
            Value& fields = entry["sprites"][sprite->key];
            fields["texels"] = ListOf(at.x, at.y, sprite->pixels.size.x, sprite->pixels.size.y);
            fields["margin"] = sprite->cutToInk ? kMargin : 0;
            fields["rect"] = ListOf(rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
            fields["pivot"] = ListOf(sprite->pivot.x, sprite->pivot.y);
            fields["ppu"] = static_cast<double>(sprite->unitsPerWorldUnit);
            fields["border"] = ListOf(sprite->border[0], sprite->border[1], sprite->border[2], sprite->border[3]);
        }
    }
    return Value(std::move(entries));
}

/// Written last and renamed into place: a folder that has an index is whole.
void WriteIndex(const Atlas& atlas) {
    const fs::path draft = atlas.folder / "index.part";
    std::ofstream file(draft);
    file << IndexOf(atlas.pages).ToText();
    // Closing flushes the buffer, so the check below also catches a write that fails at the very
    // end.
    file.close();
    if (!file) throw std::runtime_error("Cannot write " + draft.string());
    fs::rename(draft, atlas.folder / kIndexFile);
}

// Adds this atlas's faults to the common list and tells whether there were any. Keys must be
// unique within the atlas: the first sprite keeps the key and each later one is reported.
bool ReportFaults(const Atlas& atlas, std::vector<std::string>& faults) {
    const size_t before = faults.size();
    std::set<std::string_view> keys;
    for (const Source& source : atlas.sources) {
        faults.insert(faults.end(), source.faults.begin(), source.faults.end());
        for (const SvgSprite& sprite : source.sprites) {
            if (keys.insert(sprite.key).second) continue;
            faults.push_back(
                fmt::format("art/{}.svg: sprite \"{}\": another file has that key", source.key, sprite.key));
        }
    }
    return faults.size() > before;
}

void Rebuild(std::vector<Atlas*> atlases, std::vector<std::string>& faults) {
    std::vector<std::function<void()>> jobs;
    for (Atlas* atlas : atlases) {
        for (Source& source : atlas->sources) {
            // Each job writes only to its own source, so the threads need no lock.
            jobs.push_back([&source] { source.sprites = RasteriseSvg(source.key, source.svg, source.faults); });
        }
    }
    // The exchange hands the batch over and leaves the list empty for the painting jobs.
    RunInParallel(std::exchange(jobs, {}));
    // One fault drops the whole atlas before anything is written. It gets no folder and no index,
    // so the next run tries it again.
    std::erase_if(atlases, [&](const Atlas* atlas) { return ReportFaults(*atlas, faults); });

    for (Atlas* atlas : atlases) {
        atlas->pages = LayOut(atlas->sources);
        fs::create_directories(atlas->folder);
        for (size_t i = 0; i < atlas->pages.size(); ++i) {
            jobs.push_back([atlas, i] { Paint(atlas->pages[i]).SavePng(atlas->folder / fmt::format("{}.png", i)); });
        }
    }
    RunInParallel(jobs);
    // Reached only when every page was saved, because a failed job throws out of RunInParallel().
    for (const Atlas* atlas : atlases) WriteIndex(*atlas);
}

}  // namespace

std::vector<AtlasFile> BuildAtlases(const fs::path& art, const fs::path& cache, std::vector<std::string>& faults) {
    std::map<std::string, Atlas> atlases = FindAtlases(art, cache);
    fs::create_directories(cache);
    // Starts with everything in the cache; what remains after the loop belongs to no complete,
    // current atlas.
    std::set<fs::path> outdated(fs::directory_iterator(cache), fs::directory_iterator{});
    std::vector<Atlas*> changed;
    for (auto& [name, atlas] : atlases) {
        if (fs::exists(atlas.folder / kIndexFile)) {
            outdated.erase(atlas.folder);
        } else {
            changed.push_back(&atlas);
        }
    }
    // Removes folders of older hashes and those left without an index. This must come before
    // Rebuild(), which may write to a folder of the same name.
    for (const fs::path& folder : outdated) fs::remove_all(folder);
    Rebuild(changed, faults);

    std::vector<AtlasFile> files;
    for (const auto& [name, atlas] : atlases) {
        // Atlases with faults have no index and are left out, though the others are still
        // returned.
        if (!fs::exists(atlas.folder / kIndexFile)) continue;
        const std::string key = SpriteAtlas::KeyOf(name);
        files.push_back({key, atlas.folder / kIndexFile});
        // Going through a set gives a fixed order, by text, so 10.png comes before 2.png. The
        // number in the key still ties each page to its index entry.
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(atlas.folder), {})) {
            if (file.extension() == ".png") files.push_back({key + "/" + file.stem().string(), file});
        }
    }
    return files;
}

}  // namespace tuskwatch
