#pragma once

#include <functional>
#include <string>

#include "core/storage/JsonHelper.h"
#include "core/storage/LocalStorageUtils.h"
#include "engine/base/Names.h"

namespace tuskwatch {

/// Base of a record that is saved whole, as JSON. `T` names its members in `Serialize` (see `RecordFields`).
template <class T>
class BaseDataSave {
public:
    virtual ~BaseDataSave() = default;

    /// The saved record, or a new one filled by `InitDefault`. Either way it is saved.
    static T Create() {
        T record;
        if (!Load(record)) record.InitDefault();
        record.Save();
        return record;
    }

    /// `initCallback` fills the new record before its key is formed, and takes the place of `InitDefault`.
    static T CreateWithInit(const std::function<void(T&)>& initCallback) {
        T record;
        if (initCallback) initCallback(record);
        Load(record);
        record.Save();
        return record;
    }

    void Save() const { LocalStorageUtils::SetString(Key(), JsonHelper::RecordToJson(static_cast<const T&>(*this))); }

    virtual std::string Key() const { return std::string(ClassName<T>()); }
    /// Fills a record that the save does not hold.
    virtual void InitDefault() {}
    /// Adjusts a record that has just been loaded.
    virtual void InitHasKey() {}

private:
    static bool Load(T& record) {
        const std::string key = record.Key();
        if (!LocalStorageUtils::HasKey(key)) return false;
        record = JsonHelper::RecordFromJson<T>(LocalStorageUtils::GetString(key));
        record.InitHasKey();
        return true;
    }
};

}  // namespace tuskwatch
