/*
 * Loads atlas indexes on demand and decodes their pages. `Find` keeps one atlas per name in the
 * runtime, and the constructor turns the index into pages and sprites without reading a picture.
 * Sprites point to their page and pages to their atlas, so none of these may move once built.
 * Preloading and preparing hand the pages to the render system.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/render/AtlasIndex.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Content.h"

namespace tuskwatch {

Bitmap AtlasPage::Decode() const {
    try {
        Bitmap bitmap = Bitmap::DecodePng(Content::Source().Read(key));
        if (bitmap.size != size) throw std::invalid_argument("is not the size that its index says");
        return bitmap;
    } catch (const std::invalid_argument& error) {
        // Bad picture bytes and a wrong size both end up here, so the error names the page.
        throw ContentError(fmt::format("{}: {}", key, error.what()));
    }
}

const SpriteAtlas* SpriteAtlas::Find(std::string_view name) {
    auto& loaded = Runtime::Local<std::map<std::string, SpriteAtlas, std::less<>>>();
    // Makes "atlases/x" and "x" share one entry.
    if (name.starts_with(kKeyPrefix)) name.remove_prefix(kKeyPrefix.size());
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
    // A slash that is left belongs to a page, such as "x/0", not to an index. A miss is not
    // remembered, so the content is asked again next time.
    if (name.find('/') != std::string_view::npos || !Content::Source().Contains(KeyOf(name))) return nullptr;
    // The first name is the map's key, the second goes to the constructor: an atlas is built in
    // place because it cannot be copied.
    return &loaded.try_emplace(std::string(name), std::string(name)).first->second;
}

const SpriteAtlas& SpriteAtlas::Load(std::string_view name) {
    const SpriteAtlas* atlas = Find(name);
    if (!atlas) throw ContentError(fmt::format("there is no atlas \"{}\"", name));
    return *atlas;
}

std::vector<std::string> SpriteAtlas::Names() {
    std::vector<std::string> names;
    for (const std::string& key : Content::Source().Keys(kKeyPrefix)) {
        // Takes "atlases/x" as "x" and passes over its page "atlases/x/0".
        if (key.find('/', kKeyPrefix.size()) == std::string::npos) names.push_back(key.substr(kKeyPrefix.size()));
    }
    return names;
}

Signal<std::string, SpriteAtlas::Answer>& SpriteAtlas::OnRequested() {
    return Runtime::Local<Signal<std::string, Answer>>();
}

SpriteAtlas::SpriteAtlas(std::string name) : _name(std::move(name)) {
    const std::string key = KeyOf(_name);
    try {
        const Value index = Value::Parse(Content::Source().Read(key));
        for (const Value& entry : index.AsList()) {
            // A deque leaves earlier pages where they are as it grows, which the sprites' pointers
            // rely on. The size before the push numbers the page, from 0.
            _pages.push_back({.atlas = this,
                              .key = fmt::format("{}/{}", key, _pages.size()),
                              .size = IndexPair(entry, "size"),
                              .shared = IndexMember(entry, "shared").AsBool()});
            for (const auto& [spriteKey, sprite] : IndexMember(entry, "sprites").AsObject()) {
                // A key that turns up again on a later page keeps its first sprite.
                _sprites.try_emplace(spriteKey, spriteKey, sprite, _pages.back());
            }
        }
    } catch (const std::logic_error& error) {
        throw ContentError(fmt::format("{}: {}", key, error.what()));
    }
}

void SpriteAtlas::Preload() const {
    for (AtlasPage& page : _pages) RenderSystem::Get().Upload(page);
}

void SpriteAtlas::Preload(size_t page) const {
    // `at` raises `std::out_of_range` for an index past the last page, even where nothing is
    // drawn.
    RenderSystem::Get().Upload(_pages.at(page));
}

void SpriteAtlas::Prepare() const {
    for (AtlasPage& page : _pages) RenderSystem::Get().Prepare(page);
}

}  // namespace tuskwatch
