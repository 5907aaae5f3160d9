#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/RunList.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

/// Root objects that are loaded and unloaded together.
class Scene final : public Entity {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }
    const std::vector<Object*>& Roots() const { return _roots; }

private:
    friend class Scenes;
    std::string _name;
    std::vector<Object*> _roots;
};

enum class SceneMode { Single, Additive };

/// Holds the loaded scenes and runs their components' hooks.
class Scenes {
public:
    Scenes();
    ~Scenes();
    static Scenes& Get() { return Runtime::Local<Scenes>(); }

    /// The content key of the scene of that name.
    static std::string KeyOf(std::string_view name);

    /// Loads at once; raises `ContentError`, with nothing changed, when the scene is missing or faulty.
    /// `Single` first destroys every object that is not kept across scenes, and makes the new scene the active one.
    Scene& Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Its objects are gone when this returns.
    void Unload(Scene& scene);
    Scene* Find(std::string_view name) const;
    /// The scene that new root objects join. Before any is loaded it is a nameless, empty one.
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene) { _active = &scene; }

    /// The roots of every scene, the kept ones first.
    std::vector<Object*> Roots() const;
    size_t ObjectCount() const { return _objects.size(); }

    /// Every `T` in the loaded scenes, hidden objects included.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const Object* root : Get().Roots()) {
            for (T* found : root->GetComponentsInChildren<T>(true)) all.push_back(found);
        }
        return all;
    }

    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Object;
    friend class Runtime;
    friend class Transform;
    friend class TreeBuilder;

    Object& NewObject(std::string name, Object::Kind kind);
    /// Makes a root a member of `scene`, or of none.
    static void Assign(Object& root, Scene* scene);
    void Empty(Scene& scene);
    void OnRunning(Component& component);
    void OnStopped(Component& component);
    void StartNew();
    void StartIfNew(Component& component);
    void DestroyMarked();
    void DestroyNow(Object& object);
    void Retire(Component& component);
    void Retire(Object& object);
    void DestroyAll();

    std::unordered_map<const Object*, std::unique_ptr<Object>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _kept{"Kept"};
    Scene* _active = nullptr;
    std::vector<Ref<Component>> _unstarted;
    RunList<Component> _updating;
    RunList<Component> _lateUpdating;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but deleted only at the end of the frame: one of their calls may still be on the stack.
    std::vector<std::unique_ptr<Entity>> _remains;
};

}  // namespace tuskwatch
