#pragma once

#include "core/assets/AssetReferences.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

namespace tuskwatch {

/// Names a template whose root carries a `T`. Work on a template that cannot be loaded fails with "Opera Result Null";
/// on one that lacks a `T` it succeeds with no result.
template <class T>
struct ComponentReference : AssetReference {
    using Asset = Template<T>;

    Async<Template<T>> LoadAssetAsync() const {
        return GameObjectReady<Template<T>>(
            [](const TemplateAsset& loaded) { return ValidateAsset(loaded.Prototype()) ? &loaded : nullptr; });
    }

    Async<Ref<T>> InstantiateAsync(Vec2 position, float rotation, Ref<Transform> parent = nullptr) const {
        return GameObjectReady<Ref<T>>([=](const TemplateAsset& loaded) {
            return loaded.Instantiate(position, rotation, parent).GetComponent<T>();
        });
    }

    Async<Ref<T>> InstantiateAsync(Ref<Transform> parent = nullptr, bool instantiateInWorldSpace = false) const {
        return GameObjectReady<Ref<T>>([=](const TemplateAsset& loaded) {
            return loaded.Instantiate(parent, instantiateInWorldSpace).GetComponent<T>();
        });
    }

    static bool ValidateAsset(const Entity& asset) {
        const auto* object = dynamic_cast<const Object*>(&asset);
        return object && object->GetComponent<T>();
    }
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

    /// Destroys the instance that the work made, and gives up the handle.
    static void ReleaseInstance(Async<Ref<T>>& operation) {
        if (T* instance = operation.Result()) instance->GetObject().Destroy();
        Assets::Release(operation);
    }

private:
    /// Loads the template, and completes with what `finish` makes of it.
    template <class Result, class Finish>
    Async<Result> GameObjectReady(Finish finish) const {
        const auto work = Async<Result>::Pending();
        Assets::Get().LoadTemplate(key).OnCompleted([work, finish](const Async<const TemplateAsset*>& load) {
            if (!load.Result()) return work.Fail("Opera Result Null");
            try {
                work.Complete(finish(*load.Result()));
            } catch (const ContentError& error) {
                work.Fail(error.what());
            }
        });
        return work;
    }
};

template <class T>
void ReadField(const Field& field, ComponentReference<T>& target) {
    target.key = field.Text();
    if (Content::Get().IsChecking()) field.NamedTemplate(ClassName<T>());
}

using UIPopupReference = ComponentReference<class UIPopup>;
using UIViewReference = ComponentReference<class UIView>;

}  // namespace tuskwatch
