/*
 * Requests for one atlas name meet in one shared entry, which starts a single load and queues the
 * callbacks until it ends. Later requests are answered straight from the kept result, a failed one
 * included.
 */
#include "core/assets/AtlasLoader.h"

#include "engine/assets/Assets.h"

namespace tuskwatch {

void CacheAtlasRequestOperation::RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback) {
    if (!_isLoaded) {
        _isLoaded = true;
        // Queued before the load starts, so the completion finds this callback even if the load
        // ends at once.
        _requestCallAtlas = {std::move(callback)};
        _cacheLoadAtlas = Assets::Get().Load<SpriteAtlas>(SpriteAtlas::KeyOf(tag));
        // The loader, and this with it, may be gone before the load ends.
        _cacheLoadAtlas.OnCompleted([self = weak_from_this()](const Async<const SpriteAtlas*>& operation) {
            if (const auto cache = self.lock()) cache->LoadSpriteAtlasComplete(operation);
        });
    } else if (_cacheLoadAtlas.IsDone()) {
        callback(_cacheLoadAtlas.Result());
    } else {
        _requestCallAtlas.push_back(std::move(callback));
    }
}

void CacheAtlasRequestOperation::LoadSpriteAtlasComplete(const Async<const SpriteAtlas*>& operation) const {
    // Loops over a copy, because a callback may request the atlas again and grow the list under
    // the loop.
    for (const SpriteAtlas::Answer& callback : std::vector(_requestCallAtlas)) callback(operation.Result());
}

void AtlasLoader::RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback) {
    std::shared_ptr<CacheAtlasRequestOperation>& cache = _atlas[atlasName];
    if (!cache) cache = std::make_shared<CacheAtlasRequestOperation>();
    cache->RequestAtlas(atlasName, std::move(callback));
}

void AtlasLoader::OnEnable() {
    Listen(SpriteAtlas::OnRequested(), &AtlasLoader::RequestAtlas);
}

}  // namespace tuskwatch
