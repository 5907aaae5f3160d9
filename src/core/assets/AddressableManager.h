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
    /// Gives up the load once `onComplete` has had the asset, which stays usable: loaded content is shared.
    void LoadAssetAsync(const Reference& reference, std::function<void(typename Reference::Asset)> onComplete) const {
        LoadAsset(reference).OnCompleted([onComplete](const auto& load) {
            if (onComplete) onComplete(load.Result());
            auto handle = load;
            Assets::Release(handle);
        });
    }

    void LoadGameObjectAndCache(const AssetReference& reference, std::function<void(Template<>)> onComplete);

    /// Answers with the template only when its root carries a `T`.
    template <class T, class Callback>
    void LoadComponentAndCache(const ComponentReference<T>& reference, Callback onComplete) {
        if (const auto cached = _cacheLoadedComponents.find(reference.key); cached != _cacheLoadedComponents.end()) {
            onComplete(Template<T>(Fits<T>(cached->second) ? cached->second : nullptr));
            return;
        }
        Assets::Get()
            .LoadTemplate(reference.key)
            .OnCompleted([this, key = reference.key, onComplete](const auto& load) {
                if (load.Succeeded()) _cacheLoadedComponents.try_emplace(key, load.Result());
                onComplete(Template<T>(Fits<T>(load.Result()) ? load.Result() : nullptr));
            });
    }

private:
    template <class T>
    static bool Fits(const TemplateAsset* loaded) {
        return loaded && ComponentReference<T>::ValidateAsset(loaded->Prototype());
    }

    std::map<std::string, const TemplateAsset*> _cacheLoadedComponents;
    std::map<std::string, Template<>> _cacheLoadedGameObjects;
};

}  // namespace tuskwatch
