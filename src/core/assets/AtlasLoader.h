#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Async.h"
#include "engine/render/SpriteAtlas.h"

namespace tuskwatch {

/// The one load of an atlas, shared by every request for it.
class CacheAtlasRequestOperation : public std::enable_shared_from_this<CacheAtlasRequestOperation> {
public:
    /// Requests are answered in the order they came; at once when the load is over.
    void RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback);
    /// Answers every request that waited for the load.
    void LoadSpriteAtlasComplete(const Async<const SpriteAtlas*>& operation) const;

private:
    Async<const SpriteAtlas*> _cacheLoadAtlas;
    bool _isLoaded = false;  ///< the load has begun, not necessarily ended
    std::vector<SpriteAtlas::Answer> _requestCallAtlas;
};

/// Answers the engine's requests for atlases while it is enabled.
class AtlasLoader : public MonoSingleton<AtlasLoader> {
public:
    /// The callback is given null when the atlas cannot be loaded.
    void RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback);

    void OnEnable() override;

private:
    std::map<std::string, std::shared_ptr<CacheAtlasRequestOperation>> _atlas;
};

}  // namespace tuskwatch
