#include "core/pool/WzPoolers.h"

#include "core/extension/Waits.h"

namespace tuskwatch {

Object& WzPoolers::Spawn(const TemplateAsset& source, Transform* parent, bool worldPositionStays) {
    Object* reused = TakeFree(source, parent);
    Object& clone = reused ? *reused : Adopt(source, source.Instantiate(PlaceFor(source, parent), worldPositionStays));
    if (parent) clone.GetTransform().SetLocalPosition(Vec2{0});
    if (reused) clone.SetActive(true);
    return clone;
}

Object& WzPoolers::Spawn(const TemplateAsset& source, Vec2 position, float rotation, Transform* parent) {
    Object* clone = TakeFree(source, parent);
    if (!clone) return Adopt(source, source.Instantiate(position, rotation, PlaceFor(source, parent)));
    clone->GetTransform().SetPosition(position);
    clone->GetTransform().SetRotation(rotation);
    clone->SetActive(true);
    return *clone;
}

Object& WzPoolers::SpawnForComponent(const TemplateAsset& source, Transform* parent, bool worldPositionStays) {
    Object* clone = TakeFree(source, parent);
    if (!clone) return Adopt(source, source.Instantiate(PlaceFor(source, parent), worldPositionStays));
    clone->SetActive(true);
    if (parent) {
        clone->GetTransform().SetPosition(Vec2{0});
        clone->GetTransform().SetRotation(0);
    }
    return *clone;
}

void WzPoolers::DeSpawn(Object& clone) {
    // Hidden first, so that a clone under a hidden parent is not enabled by the move.
    clone.SetActive(false);
    // Its `OnDisable` may have taken it from the pool again.
    if (!clone.IsActiveSelf()) Park(clone);
}

void WzPoolers::DeSpawn(Object& clone, float timeDelay) {
    if (timeDelay <= 0) return DeSpawn(clone);
    GameExtension::TimeOut(this, timeDelay, [this, late = Ref<Object>(&clone)] {
        if (late) DeSpawn(*late);
    });
}

void WzPoolers::DeSpawn(const Component& clone) {
    DeSpawn(clone.GetObject());
}

void WzPoolers::DeSpawn(const Component& clone, float timeDelay) {
    DeSpawn(clone.GetObject(), std::max(timeDelay, std::numeric_limits<float>::min()));
}

void WzPoolers::ParkAll(const TemplateAsset* source, Transform* place) {
    const auto pool = _pools.find(source);
    if (pool == _pools.end()) return;
    // A copy: a clone's `OnDisable` may spawn.
    for (const Ref<Object>& clone : std::vector(pool->second.clones)) {
        if (!clone) continue;
        DeSpawn(*clone);
        if (place) clone->GetTransform().SetParent(place);
    }
}

void WzPoolers::DestroyObject(Object& clone) {
    const TemplateAsset* source = GetKeyFromClone(clone);
    if (!source) return;
    std::erase_if(_pools[source].clones, [&](const Ref<Object>& listed) { return listed.Get() == &clone; });
    _origins.erase(&clone);
    clone.Destroy();
}

const TemplateAsset* WzPoolers::GetKeyFromClone(const Object& clone) const {
    const auto origin = _origins.find(&clone);
    return origin != _origins.end() && origin->second.clone ? origin->second.source : nullptr;
}

void WzPoolers::CleanNullEntries(const TemplateAsset& source) {
    const auto pool = _pools.find(&source);
    if (pool == _pools.end()) return;
    if (std::erase_if(pool->second.clones, [](const Ref<Object>& clone) { return !clone; }) > 0) {
        std::erase_if(_origins, [](const auto& entry) { return !entry.second.clone; });
    }
    if (pool->second.clones.empty()) _pools.erase(pool);
}

Object* WzPoolers::TakeFree(const TemplateAsset& source, Transform* parent) {
    CleanNullEntries(source);
    for (Object* clone : _pools[&source].clones) {
        if (clone->IsActiveSelf()) continue;
        clone->GetTransform().SetParent(PlaceFor(source, parent));
        return clone;
    }
    return nullptr;
}

Transform* WzPoolers::PlaceFor(const TemplateAsset& source, Transform* parent) {
    Ref<Transform>& holder = _pools[&source].holder;
    if (!holder) holder = &Object::Create(source.Name() + std::string(SUFFIX), &GetTransform()).GetTransform();
    return parent ? parent : holder.Get();
}

Object& WzPoolers::Adopt(const TemplateAsset& source, Object& clone) {
    _pools[&source].clones.emplace_back(&clone);
    _origins[&clone] = {&clone, &source};
    return clone;
}

void WzPoolers::Park(Object& clone) {
    if (const TemplateAsset* source = GetKeyFromClone(clone))
        clone.GetTransform().SetParent(PlaceFor(*source, nullptr));
}

}  // namespace tuskwatch
