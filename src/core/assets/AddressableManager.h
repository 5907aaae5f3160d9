#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/assets/ComponentReference.h"
#include "core/singleton/Singleton.h"

namespace tuskwatch {

/// A loader that answers at once for the templates that it has loaded before. A failed load gives no asset.
class AddressableManager : public Singleton<AddressableManager> {
public:
    template <class Reference>
    Async<typename Reference::Asset> LoadAsset(const Reference& reference) const {
        return reference.LoadAssetAsync();
    }

    template <class Reference>
    void LoadAssetAsync(const Reference& reference, std::function<void(typename Reference::Asset)> onComplete) const {
        LoadAsset(reference).OnCompleted([onComplete](const auto& load) {
            if (onComplete) onComplete(load.Result());
        });
    }

    void LoadGameObjectAndCache(const AssetReference& reference, std::function<void(Template<>)> onComplete);

    template <class T, class Callback>
    void LoadComponentAndCache(const ComponentReference<T>& reference, Callback onComplete) {
        LoadGameObjectAndCache(reference, [onComplete](Template<> loaded) {
            const bool fits = loaded && ComponentReference<T>::ValidateAsset(loaded.Prototype());
            onComplete(Template<T>(fits ? loaded.Asset() : nullptr));
        });
    }

private:
    std::map<std::string, Template<>> _cacheLoadedGameObjects;
};

}  // namespace tuskwatch
