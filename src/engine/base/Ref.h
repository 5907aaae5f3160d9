#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace tuskwatch {

/// Anything that a `Ref` can point to: objects, transforms, components, data assets, materials.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    bool IsDestroyed() const { return !_life->alive; }

protected:
    /// From here on every `Ref` to this entity reads as absent.
    void EndLife() { _life->alive = false; }

private:
    friend class LifeWatch;

    struct Life {
        int holders = 1;
        bool alive = true;
    };
    Life* _life = new Life;
};

/// Tells whether an entity still exists, and may outlive it.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(const Entity* entity) : _life(entity ? entity->_life : nullptr) { Hold(); }
    LifeWatch(const LifeWatch& other) : _life(other._life) { Hold(); }
    LifeWatch(LifeWatch&& other) noexcept : _life(std::exchange(other._life, nullptr)) {}
    LifeWatch& operator=(LifeWatch other) noexcept {
        std::swap(_life, other._life);
        return *this;
    }
    ~LifeWatch() {
        if (_life && --_life->holders == 0) Free(_life);
    }

    bool IsAlive() const { return _life && _life->alive; }
    /// It watched an entity, and that entity is gone.
    bool HasEnded() const { return _life && !_life->alive; }

private:
    void Hold() {
        if (_life) ++_life->holders;
    }
    static void Free(Entity::Life* life);

    Entity::Life* _life = nullptr;
};

[[noreturn]] void ThrowAbsentRef();

/// A reference that reads as absent once its target is destroyed. `T` is an entity or an interface of one.
/// It converts to a plain pointer (null when absent); going through an absent one raises.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(AsEntity(target)) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowAbsentRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }

private:
    static const Entity* AsEntity(T* target) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return target;
        } else {
            return dynamic_cast<const Entity*>(target);
        }
    }

    T* _target = nullptr;
    LifeWatch _life;
};

}  // namespace tuskwatch
