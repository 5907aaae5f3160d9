/*
 * Reading a reference stores only its key; each load request then looks the asset up by that key.
 */
#include "core/assets/AssetReferences.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/sound/AudioClip.h"

namespace tuskwatch {

Async<DataAsset*> DataReference::LoadAssetAsync() const {
    return Assets::Get().LoadData(key);
}

Async<const AudioClip*> AudioClipReference::LoadAssetAsync() const {
    return Assets::Get().Load<AudioClip>(key);
}

void ReadField(const Field& field, DataReference& target) {
    target.key = field.Text();
    // The result is dropped: during a content check the lookup is made only to test the key.
    if (Content::Get().IsChecking()) field.NamedData();
}

void ReadField(const Field& field, AudioClipReference& target) {
    target.key = field.Text();
    if (Content::Get().IsChecking()) field.Attempt([&] { AudioClip::Load(target.key); });
}

}  // namespace tuskwatch
