#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace tuskwatch {

class Value;

/// An authored tree of objects. `Content` loads each once; fields hold them as `Template<T>`.
class TemplateAsset {
public:
    TemplateAsset(std::string key, const Value& document);

    const std::string& Key() const { return _key; }
    const std::string& Name() const { return _name; }

    /// An instance that belongs to no scene and never wakes, for reading authored values.
    Object& Prototype() const;

    /// A new instance under `parent`, or at the root of the active scene. Its authored placement is local,
    /// or with `worldPositionStays` in world space. Unless it is hidden, it is awake when this returns.
    Object& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    /// The same, given a world position and rotation before it wakes.
    Object& Instantiate(Vec2 position, float rotation, Transform* parent = nullptr) const;

private:
    std::string _key;
    std::string _name;
    const Value& _document;
    mutable Ref<Object> _prototype;
};

/// A template whose root carries a `T`, or none. Where it is only a field, `T` need only be declared.
template <class T = Object>
class Template {
public:
    Template() = default;
    Template(const TemplateAsset* asset) : _asset(asset) {}

    const TemplateAsset* Asset() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Template&) const = default;

    T& Prototype() const { return Of(Required().Prototype()); }
    T& Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const {
        return Of(Required().Instantiate(parent, worldPositionStays));
    }
    T& Instantiate(Vec2 position, float rotation, Transform* parent = nullptr) const {
        return Of(Required().Instantiate(position, rotation, parent));
    }

    /// The `T` of an instance.
    static T& Of(Object& instance) {
        if constexpr (std::is_same_v<T, Object>) {
            return instance;
        } else {
            return *Ref<T>(instance.GetComponent<T>());
        }
    }

private:
    const TemplateAsset& Required() const {
        if (!_asset) ThrowAbsentRef();
        return *_asset;
    }

    const TemplateAsset* _asset = nullptr;
};

}  // namespace tuskwatch
