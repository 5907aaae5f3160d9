#include "core/assets/AtlasLoader.h"

#include "engine/assets/Assets.h"

namespace tuskwatch {

void CacheAtlasRequestOperation::RequestAtlas(const std::string& tag, SpriteAtlas::Answer callback) {
    if (!_cacheLoadAtlas.IsValid()) _cacheLoadAtlas = Assets::Get().Load<SpriteAtlas>(SpriteAtlas::KeyOf(tag));
    _cacheLoadAtlas.OnCompleted([callback = std::move(callback)](const auto& load) { callback(load.Result()); });
}

void AtlasLoader::RequestAtlas(const std::string& atlasName, SpriteAtlas::Answer callback) {
    _atlas[atlasName].RequestAtlas(atlasName, std::move(callback));
}

void AtlasLoader::OnEnable() {
    Listen(SpriteAtlas::OnRequested(), &AtlasLoader::RequestAtlas);
}

}  // namespace tuskwatch
