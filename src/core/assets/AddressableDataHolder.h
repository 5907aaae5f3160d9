#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/assets/AssetReferences.h"
#include "core/singleton/ResourcesSingleton.h"
#include "engine/base/Names.h"

namespace tuskwatch {

/// Something that gets ready over several frames.
class IInitial {
public:
    virtual ~IInitial() = default;
    virtual bool Initialized() const = 0;
    virtual void SetInitialized(bool initialized) = 0;
    virtual void Initialize() = 0;
};

struct DataReferenceInfo {
    std::string typeName;
    DataReference dataRef;

    void Describe(Fields& fields);
};

/// The data registry: loads the game's data assets at start-up and hands them out by class.
class AddressableDataHolder : public ResourcesSingleton<AddressableDataHolder>, public IInitial {
public:
    /// Where the listed data assets are authored. Nothing reads it while the game runs.
    static constexpr std::string_view DATA_FOLDER = "content/data";
    /// The classes that reach their data only through the registry. It must list each that the game is built with.
    static constexpr std::array<std::string_view, 8> kDataSingletons = {
        "SOBattleData",     "SOPlayerData", "SOTutorial",  "SOShopItem",
        "SODailyQuestData", "SOShape",      "SOEnemyData", "SOCampaign"};

    std::vector<DataReferenceInfo> dataReferenceInfos;

    /// Starts every load. Once in a run.
    void Initialize() override;
    /// Every load has ended, which is not to say succeeded.
    bool Initialized() const override { return _initialized; }
    void SetInitialized(bool initialized) override { _initialized = initialized; }
    /// Why each failed load failed, by class name.
    std::map<std::string, std::string> FailedData() const;

    /// Null until the registry is ready, and for a class that is not listed or did not load.
    template <class T>
    T* GetData() const {
        return dynamic_cast<T*>(Find(ClassName<T>()));
    }

    /// `GetData` of the game's registry, if it has one.
    template <class T>
    static T* Lookup() {
        const AddressableDataHolder* registry = Instance();
        return registry ? registry->GetData<T>() : nullptr;
    }

    /// For a `Check` that spans files: the listed `T`, loaded at once. Null when it is not listed.
    template <class T>
    static const T* LoadForCheck() {
        return dynamic_cast<const T*>(LoadListed(ClassName<T>()));
    }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    static DataAsset* LoadListed(std::string_view typeName);
    DataAsset* Find(std::string_view typeName) const;

    std::map<std::string, Async<DataAsset*>, std::less<>> _cacheHandlers;
    size_t _initCount = 0;
    bool _initialized = false;
};

}  // namespace tuskwatch
