#pragma once

#include <optional>

#include "core/assets/AddressableDataHolder.h"

namespace tuskwatch {

/// Base of a data asset that the data registry lists under its class name: `SOCampaign::Instance()->AmountWave(0, 0)`.
template <class T>
class ScriptableObjectSingleton : public DataAsset {
public:
    /// Absent until the registry is ready.
    static Ref<T> Instance() {
        Ref<T>& cache = Runtime::Local<Ref<T>, ScriptableObjectSingleton>();
        if (!cache) cache = AddressableDataHolder::Lookup<T>();
        return cache;
    }
};

/// Asks the registry a single time, so a call made before it is ready leaves the asset absent for good.
template <class T>
class AddressScriptableSingleton : public DataAsset {
public:
    static Ref<T> GetInstance() {
        auto& answer = Runtime::Local<std::optional<Ref<T>>, AddressScriptableSingleton>();
        if (!answer) answer.emplace(AddressableDataHolder::Lookup<T>());
        return *answer;
    }
};

}  // namespace tuskwatch
