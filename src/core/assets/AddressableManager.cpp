/*
 * Loads object templates by key and remembers those that succeed. A cached template reaches the
 * callback before the call returns.
 */
#include "core/assets/AddressableManager.h"

namespace tuskwatch {

void AddressableManager::LoadGameObjectAndCache(const AssetReference& reference,
                                                std::function<void(Template<>)> onComplete) {
    if (const auto cached = _cacheLoadedGameObjects.find(reference.key); cached != _cacheLoadedGameObjects.end()) {
        if (onComplete) onComplete(cached->second);
        return;
    }
    // The key is copied, as the load may end after `reference` is gone.
    Assets::Get().LoadTemplate(reference.key).OnCompleted([this, key = reference.key, onComplete](const auto& load) {
        // Two requests can load the same key at once; the first to end stays cached.
        if (load.Succeeded()) _cacheLoadedGameObjects.try_emplace(key, load.Result());
        // Runs after a failed load as well, which is not cached, so the next request tries again.
        if (onComplete) onComplete(load.Result());
    });
}

}  // namespace tuskwatch
