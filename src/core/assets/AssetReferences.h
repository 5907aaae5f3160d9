#pragma once

#include <string>

#include "engine/flow/Async.h"

namespace tuskwatch {

class AudioClip;
class DataAsset;
struct Field;

/// Names content that is loaded only when it is asked for. Content writes one as the key, which the pack checks.
struct AssetReference {
    std::string key;
};

struct DataReference : AssetReference {
    using Asset = DataAsset*;
    Async<Asset> LoadAssetAsync() const;
};

struct AudioClipReference : AssetReference {
    using Asset = const AudioClip*;
    Async<Asset> LoadAssetAsync() const;
};

void ReadField(const Field& field, DataReference& target);
void ReadField(const Field& field, AudioClipReference& target);

}  // namespace tuskwatch
