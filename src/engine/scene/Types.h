#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/base/Names.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// The component and data-asset classes that content may name. Each folder has a function that adds its own.
class Types {
public:
    struct Info {
        std::unique_ptr<Entity> (*make)() = nullptr;  ///< null for an abstract class
        bool (*matches)(const Entity&) = nullptr;
    };

    static Types& Get() { return Runtime::Local<Types>(); }

    /// Abstract classes are added too, when a `Template<T>` field asks for one.
    template <class... Classes>
    void Add() {
        (AddOne<Classes>(), ...);
    }

    /// Has the content check load every file under `folder` as a `T`, whether or not anything names it.
    template <class T>
    void AddAssets(std::string_view folder) {
        _assetFolders[folder] = [](std::string_view key) { T::Load(key); };
    }
    const auto& AssetFolders() const { return _assetFolders; }

    const Info* Find(std::string_view name) const {
        const auto found = _classes.find(name);
        return found == _classes.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    void AddOne() {
        Info& info = _classes[ClassName<T>()];
        info.matches = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
        if constexpr (std::is_abstract_v<T>) {
            info.make = nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            info.make = []() -> std::unique_ptr<Entity> { return MakeComponent<T>(); };
        } else {
            info.make = []() -> std::unique_ptr<Entity> { return std::make_unique<T>(); };
        }
    }

    std::map<std::string_view, Info> _classes;
    std::map<std::string_view, void (*)(std::string_view)> _assetFolders;
};

/// Adds the engine's own classes.
void RegisterEngineTypes(Types& types);

}  // namespace tuskwatch
