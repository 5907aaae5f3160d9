/*
 * Loads the listed data assets in parallel and hands them out by class name once all loads have
 * ended. `Initialize` starts the loads, whose callbacks count up and fill the cache; a waiting
 * condition compares the count with the list and then opens the registry. `Check` takes another
 * path: it loads by key at once, without the cache.
 */
#include "core/assets/AddressableDataHolder.h"

#include <set>

#include "core/extension/Waits.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Types.h"

namespace tuskwatch {

void DataReferenceInfo::Describe(Fields& fields) {
    fields.Required("typeName", typeName);
    fields.Required("dataRef", dataRef);
}

void AddressableDataHolder::Initialize() {
    _initialized = false;
    // With an empty list the condition holds from the start, as 0 >= 0.
    GameExtension::WaitUntil([this] { return _initCount >= dataReferenceInfos.size(); },
                             [this] { _initialized = true; });
    for (const DataReferenceInfo& info : dataReferenceInfos) {
        // `info` is held by reference, so the list must not change until the loads have ended.
        info.dataRef.LoadAssetAsync().OnCompleted([this, &info](const Async<DataAsset*>& load) {
            // Failed loads count too; otherwise a single failure would keep the registry waiting
            // for ever.
            ++_initCount;
            _cacheHandlers[info.typeName] = load;
        });
    }
}

std::map<std::string, std::string> AddressableDataHolder::FailedData() const {
    std::map<std::string, std::string> errors;
    // A load enters the cache when it ends, so one still under way is not reported.
    for (const auto& [name, load] : _cacheHandlers) {
        if (!load.Succeeded()) errors[name] = load.Error();
    }
    return errors;
}

DataAsset* AddressableDataHolder::LoadListed(std::string_view typeName) {
    if (!Instance()) return nullptr;
    for (const DataReferenceInfo& info : Instance()->dataReferenceInfos) {
        // Goes straight to the content by key, so it works before `Initialize` has run.
        if (info.typeName == typeName) return &Content::Get().LoadData(info.dataRef.key);
    }
    return nullptr;
}

DataAsset* AddressableDataHolder::Find(std::string_view typeName) const {
    const auto found = _cacheHandlers.find(typeName);
    // While other loads are pending, even data that has already arrived is withheld.
    return _initialized && found != _cacheHandlers.end() ? found->second.Result() : nullptr;
}

void AddressableDataHolder::Describe(Fields& fields) {
    fields("dataReferenceInfos", dataReferenceInfos);
}

void AddressableDataHolder::Check(Checker& checker) const {
    std::set<std::string> listed;
    for (size_t i = 0; i < dataReferenceInfos.size(); ++i) {
        const auto& [typeName, dataRef] = dataReferenceInfos[i];
        const std::string field = fmt::format("dataReferenceInfos[{}].typeName", i);
        const Types::Info* type = Types::Get().Find(typeName);
        // Catches an entry whose name is unknown to `Types` or whose asset is of another class.
        checker.Require(type && type->matches(Content::Get().LoadData(dataRef.key)), field,
                        "is not the class of " + dataRef.key);
        // `insert` reports false for a name it already holds. The cache has one place per name, so
        // a second entry would overwrite the first.
        checker.Require(listed.insert(typeName).second, field, "is listed twice");
    }
    for (const std::string_view typeName : kDataSingletons) {
        // A class that this build lacks has no data to find yet.
        if (!Types::Get().Find(typeName)) continue;
        checker.Require(listed.contains(std::string(typeName)), "dataReferenceInfos",
                        fmt::format("lists no {}", typeName));
    }
}

}  // namespace tuskwatch
