#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace tuskwatch {

class Scene;

/// A name, a place in the tree and its components. The runtime owns every object.
class Object final : public Entity {
public:
    enum class Kind { Plain, Layout };

    /// An empty, shown object under `parent`, or at the root of the active scene.
    static Object& Create(std::string name, Transform* parent = nullptr, Kind kind = Kind::Plain);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    Transform& GetTransform() const { return *_transform; }
    /// Raises when the object has no layout rectangle.
    LayoutRect& GetRect() const;
    /// A descendant by its path of names, or null.
    Object* FindChild(std::string_view path) const;

    /// From 0 to 31: which cameras see it. Content hands a parent's layer down to children that name none.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Its own flag.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Its own flag and those of all its ancestors.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// Moves it to the root and lets it outlive scene changes.
    void KeepAcrossScenes();
    /// It goes, with its descendants, at the end of the frame.
    void Destroy();

    /// On a shown object, `Awake` and `OnEnable` have run when this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(MakeComponent<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> all;
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) all.push_back(found);
        }
        return all;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* found = GetComponent<T>()) return found;
        return _transform->Parent() ? _transform->Parent()->GetObject().GetComponentInParent<T>() : nullptr;
    }

    /// On this object and its descendants, parents first. Children whose own flag is off are passed over unless asked
    /// for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<T*> all = GetComponents<T>();
        for (const Transform* child : _transform->Children()) {
            if (!includeHidden && !child->GetObject().IsActiveSelf()) continue;
            for (T* found : child->GetObject().GetComponentsInChildren<T>(includeHidden)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        const std::vector<T*> all = GetComponentsInChildren<T>(includeHidden);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Scenes;
    friend class Transform;
    friend class TreeBuilder;

    Object(std::string name, Kind kind);
    template <class T>
    static T* As(Component& component) {
        return component._doomed ? nullptr : dynamic_cast<T*>(&component);
    }
    /// Brings a new root to life: under `parent`, or in the active scene.
    void Join(Transform* parent, bool worldPositionStays);
    /// Brings `_active` and the components' hooks, here and below, in line with the flags.
    void Reconcile();
    void PropagateActive(std::vector<Component*>& affected);

    std::string _name;
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  ///< set on roots; a root without one is being built or is a prototype, and never wakes
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
};

}  // namespace tuskwatch
