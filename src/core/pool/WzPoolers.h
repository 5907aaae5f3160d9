#pragma once

#include <unordered_map>
#include <vector>

#include "core/singleton/MonoSingleton.h"
#include "engine/scene/Template.h"

namespace tuskwatch {

/// Holds every clone of every template. A clone is free exactly when its own active flag is off, and reuse resets
/// nothing but its parent, position and rotation. The game calls it through `WzPool`.
class WzPoolers : public MonoSingleton<WzPoolers> {
public:
    static constexpr std::string_view SUFFIX = "_Pool";

    /// Under a parent, the clone ends at local position zero.
    Object& Spawn(const TemplateAsset& source, Transform* parent = nullptr, bool worldPositionStays = false);
    /// At a world position and rotation.
    Object& Spawn(const TemplateAsset& source, Vec2 position, float rotation, Transform* parent = nullptr);
    /// Under a parent, a new clone keeps its authored place and a reused one goes to the world's origin.
    Object& SpawnForComponent(const TemplateAsset& source, Transform* parent, bool worldPositionStays);

    /// Parks and hides the clone. An object that no pool made is only hidden.
    void DeSpawn(Object& clone);
    /// A pending return is never cancelled, not even by a reuse.
    void DeSpawn(Object& clone, float timeDelay);
    void DeSpawn(const Component& clone);
    /// A frame later at the earliest, whatever the delay.
    void DeSpawn(const Component& clone, float timeDelay);

    /// Returns every clone, in use or not: an object template's to its holder, a component template's to the pool
    /// itself.
    template <class T>
    void DeSpawnAll(const Template<T>& source) {
        ParkAll(source.Asset(), std::is_same_v<T, Object> ? nullptr : &GetTransform());
    }
    /// To the template's holder unless another `place` is given.
    void ParkAll(const TemplateAsset* source, Transform* place = nullptr);

    void DestroyObject(Object& clone);
    void DestroyObject(const Component& clone) { DestroyObject(clone.GetObject()); }

    /// Null for an object that no pool made.
    const TemplateAsset* GetKeyFromClone(const Object& clone) const;
    /// Forgets the clones that other code has destroyed.
    void CleanNullEntries(const TemplateAsset& source);

private:
    struct Pool {
        Ref<Transform> holder;
        std::vector<Ref<Object>> clones;  ///< oldest first
    };
    struct Origin {
        Ref<Object> clone;  ///< absent once its address may belong to another object
        const TemplateAsset* source = nullptr;
    };

    /// The oldest free clone, moved under `parent` or the holder and still hidden; null when all are in use.
    Object* TakeFree(const TemplateAsset& source, Transform* parent);
    Transform* PlaceFor(const TemplateAsset& source, Transform* parent);
    Object& Adopt(const TemplateAsset& source, Object& clone);
    void Park(Object& clone);

    std::unordered_map<const TemplateAsset*, Pool> _pools;
    std::unordered_map<const Object*, Origin> _origins;
};

}  // namespace tuskwatch
