#pragma once

#include <map>
#include <string>

#include "core/singleton/MonoSingleton.h"
#include "engine/flow/Async.h"
#include "engine/render/SpriteAtlas.h"

namespace tuskwatch {

/// The one load of an atlas, shared by every request for it.
class CacheAtlasRequestOperation {
public:
    /// Requests are answered in the order they came; at once when the load is over.
    void RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback);

private:
    Async<const SpriteAtlas*> _cacheLoadAtlas;
};

/// Answers the engine's requests for atlases while it is enabled.
class AtlasLoader : public MonoSingleton<AtlasLoader> {
public:
    /// The callback is given null when the atlas cannot be loaded.
    void RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback);

    void OnEnable() override;

private:
    std::map<std::string, CacheAtlasRequestOperation> _atlas;
};

}  // namespace tuskwatch
